#include <functional>
#include <map>

#include "RulesTestSupport.h"
#include "hand/rules/FreeCell.h"

namespace zerla {
namespace {

using test::drawing;

TableGrid fullGrid() {
    TableGrid tavolo;
    for (int row = 1; row <= TableGrid::kRows; ++row) {
        for (int col = 1; col <= TableGrid::kCols; ++col) {
            tavolo(row, col) = static_cast<std::int16_t>((row - 1) * TableGrid::kCols + col);
        }
    }
    return tavolo;
}

TEST(FreeCell, FullGridHasNoCellAndDrawsNothing) {
    test::ScriptedUniform script({});
    EXPECT_EQ(drawFreeCell(fullGrid(), std::ref(script)), std::nullopt);
}

TEST(FreeCell, DrawsRowThenColumnAndBothAgainWhileTaken) {
    TableGrid tavolo;
    tavolo(1, 1) = 5;
    test::ScriptedUniform script({drawing(0, 3), drawing(0, 4), drawing(1, 3), drawing(2, 4)});
    EXPECT_EQ(drawFreeCell(tavolo, std::ref(script)), (GridCell{2, 3}));
    EXPECT_TRUE(script.usedUp());
}

TEST(FreeCell, TheOnlyEmptyCellIsAlwaysChosen) {
    TableGrid tavolo = fullGrid();
    tavolo(3, 2) = 0;
    UniformSource next = test::SeededUniform(3);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(drawFreeCell(tavolo, next), (GridCell{3, 2}));
}

TEST(FreeCell, EveryEmptyCellIsAboutEquallyLikely) {
    TableGrid tavolo;
    tavolo(1, 2) = 4;
    tavolo(2, 3) = 17;
    tavolo(3, 4) = 40;
    UniformSource next = test::SeededUniform(11);
    std::map<std::pair<int, int>, int> chosen;
    const int draws = 45000;
    for (int i = 0; i < draws; ++i) {
        const std::optional<GridCell> cell = drawFreeCell(tavolo, next);
        ASSERT_TRUE(cell.has_value());
        ASSERT_EQ(tavolo(cell->row, cell->col), 0);
        ++chosen[{cell->row, cell->col}];
    }
    ASSERT_EQ(chosen.size(), 9U);
    for (const auto& [cell, count] : chosen) EXPECT_NEAR(count, draws / 9, draws / 9 * 0.06);
}

// On a full grid the first card in scan order whose rank is on the grid again gives way; its twin later in the
// scan, and cards of ranks seen once, stay.
TEST(CellGivingWay, TheFirstCardOfARepeatedRankInScanOrder) {
    TableGrid tavolo = fullGrid();  // codes 1..12: the ranks 1 and 2 twice, as codes 1, 11 and 2, 12
    EXPECT_EQ(cellGivingWay(tavolo), (GridCell{1, 1}));
    tavolo(1, 1) = 33;  // a three, after the ranks 1 and 2 are gone from the first cells
    tavolo(1, 2) = 34;
    tavolo(3, 1) = 38;
    tavolo(3, 2) = 39;
    EXPECT_EQ(cellGivingWay(tavolo), (GridCell{1, 1}));  // 33 and code 3 share the rank three
    tavolo(1, 1) = 20;
    EXPECT_EQ(cellGivingWay(tavolo), (GridCell{1, 2}));  // 34 and code 4
    TableGrid distinct;
    for (int code = 1; code <= 10; ++code) distinct((code - 1) / 4 + 1, (code - 1) % 4 + 1) = code;
    EXPECT_EQ(cellGivingWay(distinct), std::nullopt);
}

// The table's cards are read row by row, each row left to right, gaps skipped: the order ties are broken in.
TEST(TableGridCodes, ReadInScanOrderSkippingEmptyCells) {
    TableGrid tavolo;
    EXPECT_TRUE(tavolo.codes().empty());
    tavolo(3, 1) = 9;
    tavolo(1, 4) = 40;
    tavolo(2, 2) = 17;
    tavolo(1, 1) = 4;
    EXPECT_EQ(tavolo.codes(), (std::vector<std::int16_t>{4, 40, 17, 9}));
    EXPECT_EQ(fullGrid().codes().size(), static_cast<std::size_t>(TableGrid::kCells));
}

}  // namespace
}  // namespace zerla
