#pragma once

#include <optional>

#include "hand/rules/GridCell.h"
#include "hand/rules/TableGrid.h"
#include "hand/rules/UniformSource.h"

namespace zerla {

// The cell a laid card goes to: row Int(3r + 1), then column Int(4r + 1), each from a fresh
// number, both drawn again while that cell is taken, so every empty cell is equally likely.
// None when the grid is full, where drawing would never end; the caller decides what follows.
std::optional<GridCell> drawFreeCell(const TableGrid& tavolo, const UniformSource& next);

// The cell that gives way to a card laid on a full grid: the first in scan order whose card's rank lies on the grid
// again. The grid then keeps every rank of the table, so the capture search, which sees only the grid, finds
// whatever the whole table offers. Twelve cards over ten ranks always hold a rank twice; none otherwise.
std::optional<GridCell> cellGivingWay(const TableGrid& tavolo);

}  // namespace zerla
