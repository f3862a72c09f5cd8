#include <cmath>

#include "hand/HandLook.h"
#include "hand/Phases.h"
#include "hand/TablePlaces.h"
#include "hand/rules/Card.h"
#include "platform/EventWait.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

namespace {

constexpr int kSlotMano = 3;

// Strictly inside: a click on a card's very edge hits nothing.
bool dentro(float X, float Y, float x, float y, float w, float h) { return x < X && X < x + w && y < Y && Y < y + h; }

}  // namespace

void frmzerla::gioco1() {
    fase = hand::kFaseGioco;
    platform::EventWait::until([this] { return cartagiocata != 0; });
    ++giocate;
}

// Every button acts alike, with or without Shift, Ctrl or Alt.
void frmzerla::Form_MouseDown(int16_t, int16_t, float X, float Y) {
    Text2.setVisible(false);
    Text3.setVisible(false);
    Text4.setVisible(false);
    if (surface().pointColor(X, Y) == coloretavolo) return;
    if (fase == hand::kFaseGioco) {
        giocacarta(X, Y);
    } else if (fase == hand::kFaseSelezione) {
        segnacarta(X, Y);
    }
}

void frmzerla::giocacarta(float X, float Y) {
    // A turn plays one card: a second click handled before the turn has seen the first one does
    // nothing.
    if (cartagiocata != 0) return;
    posto = 0;
    for (int16_t i = 1; i <= kSlotMano; ++i) {
        if (dentro(X, Y, places::manoX(centroX, larghezzacarta, i - 1), places::manoGiocatoreY(altezzacarta),
                   larghezzacarta, altezzacarta)) {
            posto = i;
        }
    }
    if (posto == 0 || manogiocata[posto] != 0) return;
    manogiocata[posto] = 1;
    cartagiocata = cartamano(posto);
    valoregiocata = static_cast<int16_t>(zerla::cardValue(cartagiocata));
    const platform::PictureBox& giocata = carta(cartagiocata);
    cartaX = giocata.left();
    cartaY = giocata.top();
    mettialposto(cartaX, cartaY);
}

void frmzerla::mettialposto(float x, float y) {
    MMCw.command("Play");
    MMCw.setFrom(0);  // changes nothing: the card sound always starts at its beginning
    cancellacarta(x, y);
    disegnacarta(carta(cartagiocata), places::postogiocataX(centroX), places::postogiocataY(centroY, altezzacarta),
                 true);
    dipinto.cartaalposto = cartagiocata;
}

// The deal gave the player's slots 1, 2 and 3 the deck positions posmazzo - 2, - 1 and posmazzo.
int16_t frmzerla::cartamano(int16_t posto) const { return modZerla::cartemazzo[posmazzo + posto - kSlotMano]; }

void frmzerla::segnacarta(float X, float Y) {
    // A cell's share is its card with the gaps to its right and below it.
    riga = std::floor((Y - tavoloY) / (altezzacarta + places::kGap)) + 1;
    colonna = std::floor((X - tavoloX) / (larghezzacarta + places::kGap)) + 1;
    if (riga < 1 || riga > zerla::TableGrid::kRows || colonna < 1 || colonna > zerla::TableGrid::kCols) {
        return;
    }
    const int16_t c = tavolo(static_cast<int>(riga), static_cast<int>(colonna));
    // Only a click on the card itself marks it: an empty cell, or another picture lying over a
    // cell's share (the played card, with large cards), marks nothing.
    if (c == 0) return;
    platform::PictureBox& segnata = carta(c);
    cartaX = segnata.left();
    cartaY = segnata.top();
    const bool sullacarta = cartaX <= X && X <= cartaX + larghezzacarta && cartaY <= Y && Y <= cartaY + altezzacarta;
    if (!sullacarta) return;
    if (segnata.tag == hand::kSegno) {
        // Painted whole again, the card loses its frame with its mark.
        segnata.tag.clear();
        ridisegnacarta(segnata);
    } else {
        cornicerossa(segnata);
        segnata.tag = hand::kSegno;
    }
}
