/*
 * Lists the possible takes for a played card: every table card of equal rank, each as a take of
 * its own, or, failing that, every subset of the joinable cards whose values sum to the played
 * card's value.
 */
#include "TakeOracle.h"

namespace take_oracle {

// A code's last digit is its rank, so 37 gives 7, and 20 (a king) gives 10.
int value(int16_t code) { return code % 10 == 0 ? 10 : code % 10; }

std::vector<std::vector<int16_t>> legalTakes(const std::vector<int16_t>& table, int16_t played) {
    std::vector<std::vector<int16_t>> takes;
    for (int16_t card : table) {
        if (card % 10 == played % 10) takes.push_back({card});
    }
    if (!takes.empty()) return takes;

    std::vector<int16_t> joiners;
    for (int16_t card : table) {
        if (card % 10 != 0 && value(card) <= value(played)) joiners.push_back(card);
    }
    if (joiners.size() > 8) return takes;
    // Bit p of the mask picks joiners[p], so each take keeps table order: a 7 on joiners 3, 4, 2,
    // 5 yields {3, 4} and {2, 5}.
    for (unsigned set = 1; set < (1u << joiners.size()); ++set) {
        std::vector<int16_t> take;
        int sum = 0;
        for (std::size_t p = 0; p < joiners.size(); ++p) {
            if (set & (1u << p)) {
                take.push_back(joiners[p]);
                sum += value(joiners[p]);
            }
        }
        if (sum == value(played)) takes.push_back(take);
    }
    return takes;
}

}  // namespace take_oracle
