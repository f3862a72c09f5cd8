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

}  // namespace zerla
