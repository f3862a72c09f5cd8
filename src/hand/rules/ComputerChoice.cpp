/*
 * Makes the computer's two choices: firstPlayingSlot runs a full capture search for each filled
 * slot from left to right, while chooseLay draws a slot at random under the sevens rule.
 */
#include "hand/rules/ComputerChoice.h"

#include <cmath>

#include "hand/rules/CaptureSearch.h"
#include "hand/rules/Card.h"

namespace zerla {

std::optional<int> firstPlayingSlot(const ComputerHand& hand, const TableGrid& tavolo,
                                    const SubsetPatterns& combinazioni) {
    for (int posto = 0; posto < static_cast<int>(hand.size()); ++posto) {
        if (hand[posto] == 0) continue;
        const CaptureResult found = searchCapture(tavolo, hand[posto], combinazioni);
        // A card with too many candidates is returned too, although no take was found for it.
        if (found.takes() || found.outcome == CaptureOutcome::TooManyCandidates) return posto;
    }
    return std::nullopt;
}

std::optional<int> chooseLay(const ComputerHand& hand, const UniformSource& next) {
    // n counts the cards still held and s the sevens among them; the sevens rule needs both.
    int n = 0;
    int s = 0;
    for (std::int16_t code : hand) {
        if (code == 0) continue;
        ++n;
        if (rankDigit(code) == kSevenDigit) ++s;
    }
    if (n == 0) return std::nullopt;

    for (;;) {
        const double drawn = std::floor(next() * 3);
        if (!(drawn >= 0 && drawn < 3)) continue;  // only a faulty source yields this
        const int posto = static_cast<int>(drawn);
        const std::int16_t card = hand[posto];
        if (card == 0) continue;
        // With several cards that are all sevens, any seven but the seven of Denari may be laid.
        if (n > 1 && s == n && card == kSevenOfDenari) continue;
        // Example: hand 7, 3 and an empty slot gives n = 2, s = 1, so draws of slots 0 and 2 are
        // retried until slot 1 comes up.
        if (n > 1 && s < n && rankDigit(card) == kSevenDigit) continue;
        return posto;
    }
}

}  // namespace zerla
