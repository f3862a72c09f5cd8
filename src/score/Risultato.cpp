/*
 * Writes the finished hand onto the score sheet. It shows the buttons and side captions, then
 * writes the player's five cells and the computer's five in one row, then places the totals under
 * that row. Next it scores the hand against a copy of the match state and copies the result back
 * into the shared globals. Last, it colours whichever total leads. The row's place comes from
 * rigapunti as it stands before the scored state is written back.
 */
#include <cmath>

#include "score/ScoreLook.h"
#include "score/ScorePlaces.h"
#include "score/frmscore.h"
#include "score/rules/HandScoring.h"
#include "score/rules/ScoreRow.h"
#include "shared/modZerla.h"
#include "shared/rules/NumberText.h"

namespace {

// Gathers the hand's counts from the shared globals in HandRecord's field order.
zerla::HandRecord manoDalConteggio() {
    return {modZerla::ncarte, modZerla::ndenari, modZerla::nzerle, modZerla::settebello, modZerla::vincesettanta};
}

zerla::MatchState partitaInCorso() {
    return {modZerla::tipopartita, modZerla::puntigiocatore, modZerla::punticomputer, modZerla::rigapunti,
            modZerla::mazziere};
}

// tipopartita is only read and never written back.
void registraPartita(const zerla::MatchState& partita) {
    modZerla::puntigiocatore = partita.puntigiocatore;
    modZerla::punticomputer = partita.punticomputer;
    modZerla::rigapunti = partita.rigapunti;
    modZerla::mazziere = partita.mazziere;
}

}  // namespace

void frmscore::risultato() {
    Command1.move(sheet::kContinueLeft, sheet::kButtonTop, sheet::kButtonWidth, sheet::kButtonHeight);
    Command2.move(sheet::kQuitLeft, sheet::kButtonTop, sheet::kButtonWidth, sheet::kButtonHeight);
    Command1.setVisible(true);
    Command2.setVisible(true);
    LBLtit.setVisible(true);

    // Sides run 1 and 2, so element 0 of kSideCaption is never used.
    for (int16_t lato = 1; lato <= 2; ++lato) {
        LBLdat(lato).setCaption(sheet::kSideCaption[lato]);
        LBLdat(lato).setForeColor(look::kScoreTextColor);
        LBLdat(lato).setVisible(true);
    }

    // The row goes at the offset of the hands recorded before this one.
    const zerla::HandRecord mano = manoDalConteggio();
    const zerla::ScoreRow testi = zerla::scoreRowTexts(mano);
    // With rigapunti 0, the player's cells are elements 13 to 17 and the computer's are 18 to 22,
    // at top 91. With rigapunti 10, they are 23 to 32, at top 111.
    const int16_t primo = static_cast<int16_t>(sheet::kFirstCell + modZerla::rigapunti);
    const float top = sheet::kFirstRowTop + sheet::kRowTopPerOffset * modZerla::rigapunti;
    for (int16_t c = 1; c <= sheet::kColumns; ++c) {
        scrivicella(static_cast<int16_t>(primo + c - 1), sheet::columnLeft(1, c), top, testi.player[c - 1]);
    }
    for (int16_t c = 1; c <= sheet::kColumns; ++c) {
        scrivicella(static_cast<int16_t>(primo + sheet::kColumns + c - 1), sheet::columnLeft(2, c), top,
                    testi.computer[c - 1]);
    }

    // The totals follow the row just written, read back from its last cell.
    const int16_t ultimo = static_cast<int16_t>(primo + 2 * sheet::kColumns - 1);
    // The last cell is the computer's fifth, so the totals sit 16 below the row: 91 + 16 gives
    // 107.
    ytotali = static_cast<int32_t>(std::nearbyint(LBLdat(ultimo).top() + sheet::kTotalsBelowRow));
    for (int16_t lato = 1; lato <= 2; ++lato) {
        platform::Label& totale = lblTot(lato - 1);
        totale.setLeft(sheet::kSideLeft[lato]);
        totale.setTop(static_cast<float>(ytotali));
        totale.setWidth(sheet::kSideWidth);
        totale.setVisible(true);
    }

    zerla::MatchState partita = partitaInCorso();
    // The caption for Command1 comes from the scoring. The match state it updates is copied back
    // only afterwards.
    Command1.setCaption(std::string(zerla::scoreHand(mano, partita)));
    registraPartita(partita);

    lblTot(0).setForeColor(look::kScoreTextColor);
    lblTot(1).setForeColor(look::kScoreTextColor);
    // On equal totals neither comparison holds, so both totals stay in the plain text colour.
    if (modZerla::puntigiocatore > modZerla::punticomputer) {
        lblTot(0).setForeColor(look::kTotalWinnerColor);
    }
    if (modZerla::puntigiocatore < modZerla::punticomputer) {
        lblTot(1).setForeColor(look::kTotalWinnerColor);
    }
    lblTot(0).setCaption(zerla::numberText(modZerla::puntigiocatore));
    lblTot(1).setCaption(zerla::numberText(modZerla::punticomputer));
}
