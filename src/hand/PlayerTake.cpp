#include <algorithm>
#include <vector>

#include "hand/HandLook.h"
#include "hand/Phases.h"
#include "hand/TablePlaces.h"
#include "hand/rules/CombinaFields.h"
#include "hand/rules/TakeCheck.h"
#include "platform/EventWait.h"
#include "shared/Pacing.h"
#include "table/frmzerla.h"

void frmzerla::verifica() {
    combina();
    if (presapossibile != 0) {
        // Taking is compulsory: the wait ends only with a legal take marked. The list accepted is
        // the one collected before the last run of events, and only if that run left the marks
        // exactly as they were (not merely as many), so the cards taken are always the cards marked
        // and framed.
        for (;;) {
            const std::vector<int16_t> raccolte = cartesegnate();
            elencaprese(raccolte);
            somma = zerla::sumOfValues(raccolte);
            fase = hand::kFaseSelezione;
            const bool legale = zerla::acceptsTake(cartauguale, valoregiocata, raccolte);
            // Asleep on the event queue until the player changes a mark, or for one run when the
            // take is legal.
            platform::EventWait::until([&] { return legale || cartesegnate() != raccolte; });
            if (legale && cartesegnate() == raccolte) break;
        }
    } else {
        // Painted anew, the table shows no frame.
        puliscisegni();
        numprese = 0;
        somma = 0;
    }
    fase.clear();
    ritardo(pacing::kPausaDecisa);
}

std::vector<int16_t> frmzerla::cartesegnate() const {
    std::vector<int16_t> segnate;
    for (const int16_t codice : tavolo.codes()) {
        if (carta(codice).tag == hand::kSegno) segnate.push_back(codice);
    }
    return segnate;
}

void frmzerla::elencaprese(const std::vector<int16_t>& codici) {
    numprese = static_cast<int16_t>(std::min<std::size_t>(codici.size(), zerla::kMaxTakeList));
    for (int16_t k = 1; k <= numprese; ++k) {
        const platform::PictureBox& presa = carta(codici[k - 1]);
        prese[k] = codici[k - 1];
        presex[k] = places::arrotonda(presa.left());
        presey[k] = places::arrotonda(presa.top());
    }
}
