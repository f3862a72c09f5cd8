#include <string>

#include "hand/TablePlaces.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

namespace {
// A computer's card lies this far down the deck from the player's card of the same slot.
constexpr int kScartoComputer = 18;
}  // namespace

void frmzerla::daicarte() {
    // The centre is never covered by a card, so it shows the bare table whatever lies on the grid.
    coloretavolo = surface().pointColor(centroX, centroY);
    const float giocatoreY = places::manoGiocatoreY(altezzacarta);
    for (int16_t i = 0; i <= 2; ++i) {
        ++posmazzo;
        const float x = places::manoX(centroX, larghezzacarta, i);
        disegnacarta(carta(modZerla::cartemazzo[posmazzo]), x, giocatoreY, true);
        dorso(i).tag = std::to_string(modZerla::cartemazzo[posmazzo + kScartoComputer]);
        disegnacarta(dorso(i), x, places::kManoComputerY, true);
    }
}
