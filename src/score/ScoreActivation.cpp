/*
 * Lays out the score sheet when the window is activated after a hand. It places the title and side
 * captions, writes both sides' column headers, then hands off to risultato and mostrasettanta.
 */
#include "score/ScorePlaces.h"
#include "score/frmscore.h"

void frmscore::posizionatitolo() {
    LBLtit.move(sheet::kTitleLeft, sheet::kTitleTop, surface().scaleWidth() - sheet::kTitleMargins,
                sheet::kTitleHeight);
}

void frmscore::Form_Activate() {
    // Only the showing at the end of a hand scores it; any other activation would add that hand
    // again.
    if (!manodasegnare) return;
    // The flag is cleared before any writing, so only this activation scores the hand.
    manodasegnare = false;

    posizionatitolo();
    for (int16_t lato = 1; lato <= 2; ++lato) {
        LBLdat(lato).move(sheet::kSideLeft[lato], sheet::kSideTop, sheet::kSideWidth, sheet::kSideHeight);
    }

    scarto = 0;
    // The player's headers take elements 3 to 7 at columnLeft 20 to 300. The computer's headers,
    // shifted by 5, take elements 8 to 12 from 432. All of them sit at top 75.
    for (latotitoli = 1; latotitoli <= 2; ++latotitoli) {
        for (int16_t colonna = 1; colonna <= sheet::kColumns; ++colonna) {
            scrivicella(static_cast<int16_t>(sheet::kFirstHeader + scarto + colonna - 1),
                        sheet::columnLeft(latotitoli, colonna), sheet::kHeaderTop, sheet::kHeaderCaption[colonna - 1]);
        }
        scarto = sheet::kComputerHeaderOffset;
    }

    // The hand's row is written after the headers, into the elements that follow them.
    risultato();
    mostrasettanta();
}
