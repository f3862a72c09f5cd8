#include <algorithm>
#include <vector>

#include "hand/HandLook.h"
#include "hand/TablePlaces.h"
#include "hand/rules/CombinaFields.h"
#include "hand/rules/Sides.h"
#include "score/rules/MatchState.h"
#include "shared/Pacing.h"
#include "shared/modZerla.h"
#include "shared/rules/MatchPanel.h"
#include "table/frmzerla.h"

namespace {

constexpr int16_t kGiocatePerGiro = 6;  // the plays between two deals
constexpr int16_t kMazzoFinito = 22;    // posmazzo once the sixth deal is done

// The match panel at the right edge of the frame: its box from the edge and the centre's height,
// and where its lines start.
constexpr float kPannelloSinistra = 110, kPannelloDestra = 5;
constexpr float kPannelloSopra = 30, kPannelloSotto = 50;
constexpr float kTestoX = 105, kPuntiX = 100, kTestoSopra = 25;

}  // namespace

void frmzerla::gioco() {
    iniziamano();
    for (;;) {
        // The side that did not deal leads every round, so the dealer makes its sixth play.
        bool giocatore = modZerla::mazziere != zerla::kGiocatore;
        while (giocate != kGiocatePerGiro) {
            if (giocatore) {
                turnogiocatore();
            } else {
                turnocomputer();
            }
            giocatore = !giocatore;
        }
        ritardo(pacing::kPausaTurno);
        if (posmazzo == kMazzoFinito) break;
        giocate = 0;
        manogiocata.fill(0);
        daicarte();
        if (posmazzo == kMazzoFinito) {
            // The deck is used up; its spot is cleared with a box of exactly the card's size. The round's last play
            // was the dealer's, so the row of `turno` is the deck's.
            const auto y = static_cast<float>(mucchioY[turno]);
            surface().fillBox(places::kMazzoX, y, places::kMazzoX + larghezzacarta, y + altezzacarta,
                              hand::kVerdeTavolo);
            dipinto.mazzo = false;
        }
    }
    finemano();
}

void frmzerla::iniziamano() {
    presegiocatore.fill(0);
    manogiocata.fill(0);
    carteinattesa.clear();
    for (platform::PictureBox* lampada : {&Verde(0), &Rosso(0)}) {
        lampada->move(places::kLampadaX, places::lampadaGiocatoreY(altezzacarta));
    }
    for (platform::PictureBox* lampada : {&Verde(1), &Rosso(1)}) {
        lampada->move(places::kLampadaX, places::lampadaComputerY(altezzacarta));
    }
    giocate = 0;
    modZerla::ndenari = 0;
    modZerla::ncarte = 0;
    modZerla::nzerle[1] = 0;
    modZerla::nzerle[2] = 0;
    // From the second hand of a points match on, the panel shows the hand and the totals; otherwise
    // every hand starts from nothing.
    if (modZerla::rigapunti >= 2 && modZerla::tipopartita != zerla::kSingleGame) {
        pannellopartita();
    } else {
        modZerla::puntigiocatore = 0;
        modZerla::punticomputer = 0;
    }
    // The shuffle's wipe covered the song frame.
    if (canzone != 0) Quadro_Song();
}

// The panel keeps the lines it was painted with: the score sheet changes the totals once the hand
// is over, while the table still shows it.
void frmzerla::pannellopartita() {
    dipinto.pannello = zerla::matchPanelLines(modZerla::rigapunti, modZerla::puntigiocatore, modZerla::punticomputer);
    disegnapannello();
}

void frmzerla::disegnapannello() {
    platform::Surface& s = surface();
    const float bordo = 2 * centroX;
    s.fillBox(bordo - kPannelloSinistra, centroY - kPannelloSopra, bordo - kPannelloDestra, centroY + kPannelloSotto,
              hand::kNero);
    s.drawBox(bordo - kPannelloSinistra + 1, centroY - kPannelloSopra + 1, bordo - kPannelloDestra - 1,
              centroY + kPannelloSotto - 1, hand::kGiallo);
    s.setForeColor(hand::kBianco);
    const std::array<std::string, 4>& righe = *dipinto.pannello;
    s.currentX = bordo - kTestoX;
    s.currentY = centroY - kTestoSopra;
    s.printLine(righe[0]);
    s.printLine(righe[1]);
    s.currentX = bordo - kTestoX;
    s.printLine(righe[2]);
    s.currentX = bordo - kPuntiX;
    s.printLine(righe[3]);
}

void frmzerla::turnogiocatore() {
    iniziaturno(zerla::kGiocatore);
    gioco1();
    verifica();
    muovicarte();
}

void frmzerla::turnocomputer() {
    iniziaturno(zerla::kComputer);
    ritardo(pacing::kPausaTurno);
    gioco2();
    ++giocate;
    muovicarte();
}

// A turn starts with an empty move and the side to move shown green, the other red.
void frmzerla::iniziaturno(int16_t lato) {
    turno = lato;
    cartagiocata = 0;
    valoregiocata = 0;
    numprese = 0;
    somma = 0;
    Verde(lato - 1).bringToFront();
    Rosso(2 - lato).bringToFront();
}

void frmzerla::finemano() {
    avanzi();
    contamano();
    ritardo(pacing::kPausaFineMano);
    mostrapunteggio();
}

void frmzerla::avanzi() {
    elencaprese(tavolo.codes());
    turno = ultimapresa;
    // The take rises from the hand's last card played, wherever it lies.
    if (postiliberi != zerla::TableGrid::kCells) muovicarte();
    // Gone to the pile unmarked, the leftovers stay listed in their cells, which keeps the grid full
    // while cards still wait beside it.
    dipinto.avanziraccolti = true;

    // Cards still waiting beside the full grid follow, a take list at a time, each group rising
    // from its first card. A group stays listed as waiting, as it shows, until it has gone; the full
    // grid leaves them no cell to be called to meanwhile.
    while (!carteinattesa.empty()) {
        const auto quante =
            static_cast<std::ptrdiff_t>(std::min<std::size_t>(carteinattesa.size(), zerla::kMaxTakeList));
        const std::vector<int16_t> gruppo(carteinattesa.begin(), carteinattesa.begin() + quante);
        elencaprese(gruppo);
        cartagiocata = gruppo.front();
        muovicarte();
        carteinattesa.erase(carteinattesa.begin(), carteinattesa.begin() + quante);
    }
}
