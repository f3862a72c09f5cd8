/*
 * Builds the text of one hand's score-sheet row, taking the computer's cards and Denari as 40 and
 * 10 minus the player's.
 */
#include "score/rules/ScoreRow.h"

#include "hand/rules/Sides.h"
#include "shared/rules/NumberText.h"

namespace zerla {
namespace {

std::string yesNo(bool yes) { return std::string(yes ? kYes : kNo); }

}  // namespace

ScoreRow scoreRowTexts(const HandRecord& hand) {
    // Any nonzero settebello, such as -1, gives the player YES and the computer NO.
    const bool playerHasSettebello = hand.settebello != 0;
    return {
        {numberText(hand.ncarte), numberText(hand.ndenari), yesNo(hand.vincesettanta == kGiocatore),
         yesNo(playerHasSettebello), numberText(hand.nzerle[kGiocatore])},
        {numberText(40 - hand.ncarte), numberText(10 - hand.ndenari), yesNo(hand.vincesettanta == kComputer),
         yesNo(!playerHasSettebello), numberText(hand.nzerle[kComputer])},
    };
}

}  // namespace zerla
