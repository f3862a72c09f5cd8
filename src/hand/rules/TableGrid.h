#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zerla {

// The table: 3 rows of 4 cells holding card codes, 0 for an empty cell. Every scan of the game
// runs row by row, each row left to right; that order breaks ties wherever the first match wins.
class TableGrid {
public:
    static constexpr int kRows = 3;
    static constexpr int kCols = 4;
    static constexpr int kCells = kRows * kCols;
    using Rows = std::array<std::array<std::int16_t, kCols>, kRows>;

    TableGrid() = default;
    explicit TableGrid(const Rows& rows) : cells_(rows) {}

    // 1-based, as the table window addresses tavolo(row, col).
    std::int16_t& operator()(int row, int col) { return cells_.at(row - 1).at(col - 1); }
    std::int16_t operator()(int row, int col) const { return cells_.at(row - 1).at(col - 1); }

    void clear() { cells_ = {}; }
    int emptyCells() const;
    // The codes of the cards on the table, in scan order.
    std::vector<std::int16_t> codes() const;

private:
    Rows cells_{};
};

}  // namespace zerla
