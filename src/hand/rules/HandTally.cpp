/*
 * Lists the player's codes in one ascending pass while counting cards and Denari and noting the
 * settebello, then appends the untaken codes in a second pass, so elencocarte splits at ncarte.
 */
#include "hand/rules/HandTally.h"

#include "hand/rules/GameBoolean.h"

namespace zerla {

HandTally tallyHand(const TakenFlags& presegiocatore) {
    HandTally tally;
    int next = 1;
    for (int code = 1; code <= kDeckSize; ++code) {
        if (presegiocatore[code] == 0) continue;
        tally.elencocarte[next++] = static_cast<std::int16_t>(code);
        if (cardSuit(code) == kDenari) ++tally.ndenari;
        if (code == kSevenOfDenari) tally.settebello = kTrue;
    }
    // next is one past the last code written, so next - 1 is the player's count.
    tally.ncarte = static_cast<std::int16_t>(next - 1);
    for (int code = 1; code <= kDeckSize; ++code) {
        if (presegiocatore[code] == 0) tally.elencocarte[next++] = static_cast<std::int16_t>(code);
    }
    return tally;
}

}  // namespace zerla
