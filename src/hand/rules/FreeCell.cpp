#include "hand/rules/FreeCell.h"

#include <cmath>

namespace zerla {

std::optional<GridCell> drawFreeCell(const TableGrid& tavolo, const UniformSource& next) {
    if (tavolo.emptyCells() == 0) return std::nullopt;
    for (;;) {
        const double row = std::floor(3 * next() + 1);
        const double col = std::floor(4 * next() + 1);
        // Out of range only with a faulty source.
        if (!(row >= 1 && row <= TableGrid::kRows && col >= 1 && col <= TableGrid::kCols)) {
            continue;
        }
        const GridCell cell{static_cast<int>(row), static_cast<int>(col)};
        if (tavolo(cell.row, cell.col) == 0) return cell;
    }
}

}  // namespace zerla
