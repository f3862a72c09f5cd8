#include <array>

#include "hand/HandLook.h"
#include "hand/TablePlaces.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

// Layered as the hand painted them: what stays put first, the play under way last, over it.
void frmzerla::ridisegnamano() {
    disegnacartetavolo();
    disegnamani();
    if (dipinto.pannello) disegnapannello();
    for (int16_t lato = 1; lato <= 2; ++lato) {
        if (dipinto.mucchi[lato]) disegnamucchio(lato);
        const std::vector<int16_t>& zerle = dipinto.zerlate[lato];
        for (std::size_t k = 0; k < zerle.size(); ++k) disegnazerla(lato, static_cast<int>(k + 1), zerle[k]);
    }
    disegnamossa();
}

// The grid's cards where they lie, marked ones with their red frame, and the cards waiting beside
// the grid; those that the take under way has already fanned are drawn with its steps.
void frmzerla::disegnacartetavolo() {
    if (!dipinto.avanziraccolti) {
        for (const int16_t codice : tavolo.codes()) {
            if (nelventaglio(codice)) continue;
            platform::PictureBox& holder = carta(codice);
            ridisegnacarta(holder);
            if (holder.tag == hand::kSegno) cornicerossa(holder);
        }
    }
    for (int16_t codice : carteinattesa) {
        if (!nelventaglio(codice)) ridisegnacarta(carta(codice));
    }
}

// The deck while cards remain to be dealt, the player's cards not yet played and the backs of the
// computer's.
void frmzerla::disegnamani() {
    if (dipinto.mazzo) {
        disegnacarta(Mazzo, places::kMazzoX, static_cast<float>(mucchioY[modZerla::mazziere]), false);
    }
    const std::array<int16_t, 3> computer = manocomputer();
    for (int16_t i = 0; i <= 2; ++i) {
        if (manogiocata[i + 1] == 0) ridisegnacarta(carta(cartamano(static_cast<int16_t>(i + 1))));
        if (computer[i] != 0) ridisegnacarta(dorso(i));
    }
}
