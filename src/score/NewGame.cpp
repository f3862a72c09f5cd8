#include "platform/Control.h"
#include "score/ScoreLook.h"
#include "score/ScorePlaces.h"
#include "score/frmscore.h"
#include "score/rules/HandScoring.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

void frmscore::Command1_Click() {
    // A hand on the table, or one already handed back and not yet scored, leaves nothing to hand
    // back: a second showing of the table would start a hand of its own. The player who came here
    // during it gets the table back.
    if (modZerla::manoincorso || manodasegnare) {
        tableWindow().toFront();
        return;
    }

    if (Command1.caption() == zerla::kNewGameCaption) {
        for (platform::Control* c : controls()) c->setVisible(false);
        modZerla::rigapunti = 0;
        modZerla::colorasfondo(*this, look::kScoreWipeColor);
        modZerla::puntigiocatore = 0;
        modZerla::punticomputer = 0;
        // The headers and every cell go; the template and the side captions belong to the window.
        const int16_t ultimo = LBLdat.upperBound();
        for (int16_t i = sheet::kFirstHeader; i <= ultimo; ++i) LBLdat.unload(i);
    }

    manodasegnare = true;
    tableWindow().showModeless();
}
