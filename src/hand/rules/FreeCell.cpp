/*
 * Chooses the cells for a laid card. drawFreeCell draws at random among the empty cells, and
 * cellGivingWay picks the card that steps aside when the grid is full.
 */
#include "hand/rules/FreeCell.h"

#include <array>
#include <cmath>

#include "hand/rules/Card.h"

namespace zerla {

std::optional<GridCell> drawFreeCell(const TableGrid& tavolo, const UniformSource& next) {
    if (tavolo.emptyCells() == 0) return std::nullopt;
    for (;;) {
        // Row and column each use their own call, so each try takes two numbers.
        const double row = std::floor(3 * next() + 1);
        const double col = std::floor(4 * next() + 1);
        // Out of range only with a faulty source.
        if (!(row >= 1 && row <= TableGrid::kRows && col >= 1 && col <= TableGrid::kCols)) {
            continue;
        }
        const GridCell cell{static_cast<int>(row), static_cast<int>(col)};
        // A taken cell discards both numbers and draws a fresh pair.
        if (tavolo(cell.row, cell.col) == 0) return cell;
    }
}

std::optional<GridCell> cellGivingWay(const TableGrid& tavolo) {
    std::array<int, 10> perRank{};
    // Ranks are counted over the whole grid before the scan, indexed by digit with the king at 0.
    // Example: two 3s at (1,2) and (3,4) make (1,2) give way.
    for (const std::int16_t code : tavolo.codes()) ++perRank[rankDigit(code)];
    for (int row = 1; row <= TableGrid::kRows; ++row) {
        for (int col = 1; col <= TableGrid::kCols; ++col) {
            const std::int16_t code = tavolo(row, col);
            if (code != 0 && perRank[rankDigit(code)] >= 2) return GridCell{row, col};
        }
    }
    return std::nullopt;
}

}  // namespace zerla
