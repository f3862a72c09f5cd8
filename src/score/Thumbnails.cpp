#include <vector>

#include "hand/rules/Card.h"
#include "hand/rules/Primiera.h"
#include "score/ScorePlaces.h"
#include "score/frmscore.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

namespace {

// The faces of a suit in primiera order: a side's best card of a suit is most often its seven or its six, so
// those are ready first.
std::vector<platform::Picture> facceDelSeme(frmzerla& tavolo, int seme) {
    std::vector<platform::Picture> facce;
    for (int16_t posizione = 1; posizione <= 10; ++posizione) {
        facce.push_back(tavolo.carta(zerla::primieraCard(seme, posizione)).picture());
    }
    return facce;
}

}  // namespace

void frmscore::mostrasettanta() {
    for (int lato = 1; lato <= 2; ++lato) {
        for (int seme = zerla::kDenari; seme <= zerla::kSpade; ++seme) {
            platform::PictureBox& miniatura = imgset(static_cast<int16_t>(seme + 4 * (lato - 1)));
            // A hidden thumbnail stands at its place too.
            miniatura.move(sheet::kThumbnailStep * seme + sheet::kComputerThumbnailShift * (lato - 1),
                           sheet::kThumbnailTop);
            const int16_t codice = zerla::primieraCard(seme, modZerla::settanta[lato][seme]);
            if (codice == 0) {
                miniatura.setVisible(false);
                continue;
            }
            miniatura.setPicture(tableWindow().carta(codice).picture());
            miniatura.setVisible(true);
        }
    }
    preparaminiature();
}

void frmscore::preparaminiature() {
    for (int lato = 1; lato <= 2; ++lato) {
        for (int seme = zerla::kDenari; seme <= zerla::kSpade; ++seme) {
            const platform::PictureBox& miniatura = imgset(static_cast<int16_t>(seme + 4 * (lato - 1)));
            platform::Picture::prepare(facceDelSeme(tableWindow(), seme), miniatura.devicePixels(), &miniatura);
        }
    }
}
