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

}  // namespace zerla
