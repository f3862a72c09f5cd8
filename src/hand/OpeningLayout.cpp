#include "hand/HandLook.h"
#include "hand/TablePlaces.h"
#include "hand/rules/Shuffle.h"
#include "platform/Random.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

void frmzerla::Mescola() {
    tavolo.clear();
    zerla::shuffleDeck(modZerla::cartemazzo, modZerla::elencocarte, platform::Random::next,
                       platform::Random::seedFromClock);
    for (int16_t lato = 0; lato <= 1; ++lato) {
        Verde(lato).setVisible(true);
        Rosso(lato).setVisible(true);
    }
    posmazzo = 0;
    modZerla::colorasfondo(*this, hand::kVerdeTavolo);
    // The wipe has left a bare table: nothing of the last hand shows any more.
    schermo = Screen::Hand;
    dipinto = {};

    // The table opens with the top four cards of the deck in the middle row.
    const float rigaY = places::cellaY(tavoloY, altezzacarta, 2);
    for (int c = 1; c <= zerla::TableGrid::kCols; ++c) {
        ++posmazzo;
        const int16_t codice = modZerla::cartemazzo[posmazzo];
        tavolo(2, c) = codice;
        disegnacarta(carta(codice), places::cellaX(tavoloX, larghezzacarta, c), rigaY, true);
    }
    mucchioY[1] = places::mucchioGiocatoreY(centroY, altezzacarta);
    mucchioY[2] = places::kMucchioComputerY;
    disegnacarta(Mazzo, places::kMazzoX, static_cast<float>(mucchioY[modZerla::mazziere]), false);
    dipinto.mazzo = true;

    // Every hand asks the music to go on; the outcome does not matter, so nothing checks it.
    MMC1.command("Play");
}
