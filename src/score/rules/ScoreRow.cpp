#include "score/rules/ScoreRow.h"

#include "shared/rules/NumberText.h"

namespace zerla {
namespace {

std::string yesNo(bool yes) { return std::string(yes ? kYes : kNo); }

}  // namespace

ScoreRow scoreRowTexts(const HandRecord& hand) {
    const bool playerHasSettebello = hand.settebello != 0;
    return {
        {numberText(hand.ncarte), numberText(hand.ndenari), yesNo(hand.vincesettanta == 1), yesNo(playerHasSettebello),
         numberText(hand.nzerle[1])},
        {numberText(40 - hand.ncarte), numberText(10 - hand.ndenari), yesNo(hand.vincesettanta == 2),
         yesNo(!playerHasSettebello), numberText(hand.nzerle[2])},
    };
}

}  // namespace zerla
