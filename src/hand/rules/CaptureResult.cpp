/*
 * Gathers the take by keeping each listed card whose bit is set in takenMask, in listed order.
 */
#include "hand/rules/CaptureResult.h"

namespace zerla {

std::vector<TableCard> CaptureResult::taken() const {
    std::vector<TableCard> cards;
    for (int p = 1; p <= static_cast<int>(listed.size()); ++p) {
        if (isTaken(p)) cards.push_back(listed[p - 1]);
    }
    return cards;
}

}  // namespace zerla
