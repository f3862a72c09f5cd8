#pragma once

namespace zerla {

// A cell of the table grid, 1-based: row 1..3 from the top, column 1..4 from the left.
struct GridCell {
    int row = 0;
    int col = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

}  // namespace zerla
