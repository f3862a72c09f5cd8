/*
 * Both scans walk the rows from top to bottom and each row from left to right, so codes() returns
 * the cards in the same order the capture search scans them.
 */
#include "hand/rules/TableGrid.h"

namespace zerla {

int TableGrid::emptyCells() const {
    int empty = 0;
    for (const auto& row : cells_) {
        for (std::int16_t code : row) {
            if (code == 0) ++empty;
        }
    }
    return empty;
}

std::vector<std::int16_t> TableGrid::codes() const {
    std::vector<std::int16_t> found;
    for (const auto& row : cells_) {
        for (std::int16_t code : row) {
            if (code != 0) found.push_back(code);
        }
    }
    return found;
}

}  // namespace zerla
