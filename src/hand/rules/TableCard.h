#pragma once

#include <cstdint>

#include "hand/rules/GridCell.h"

namespace zerla {

// A card lying on the table grid, with the cell it lies in.
struct TableCard {
    std::int16_t code = 0;
    GridCell cell;

    friend bool operator==(const TableCard&, const TableCard&) = default;
};

}  // namespace zerla
