/*
 * Checks searchCapture against the rules in two ways. A table of worked examples gives, for each
 * table and played card, the expected outcome, taken codes, taken mask and number of listed
 * candidates. A brute-force oracle is compared with it on thousands of random tables. Every call
 * shares one SubsetPatterns built on first use. The oracle restates the scan order, the equal-rank
 * check, the empty-table check, the candidate limit and the lowest-set tie-break without any
 * candidate list. Agreement on random tables therefore checks the search's bookkeeping of cells,
 * codes and empty counts as well as its outcome.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <random>

#include "RulesTestSupport.h"
#include "hand/rules/CaptureSearch.h"
#include "hand/rules/Card.h"

namespace zerla {
namespace {

using test::card;

// A function-local static is built on the first call and then shared by every test, so the pattern
// tables are not rebuilt for each example.
const SubsetPatterns& patterns() {
    static const SubsetPatterns built;
    return built;
}

// The order of taken() is kept, so comparing with the expected codes also checks the order in
// which cards are reported.
std::vector<std::int16_t> codesOf(const std::vector<TableCard>& cards) {
    std::vector<std::int16_t> codes;
    for (const TableCard& c : cards) codes.push_back(c.code);
    return codes;
}

struct WorkedExample {
    const char* name;
    TableGrid::Rows rows;
    std::int16_t played;
    CaptureOutcome outcome;
    std::vector<std::int16_t> taken;
    // Bit i set means the i-th listed candidate is taken. In KingTakesTheFourAndTheSix the
    // candidates are 3, 4, 6 and 7, and the 4 and 6 sit at indexes 1 and 2, which gives 0b0110.
    std::uint16_t takenMask;
    // Size of listed: the single equal card on EqualRank, otherwise every card valued no higher
    // than the played one. That is 4 for a king over 3, 4, 6, 7, and 2 for a four over a king and
    // two twos.
    std::size_t listed;
};

class CaptureSearchExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(CaptureSearchExamples, FindsTheTakeTheRulesName) {
    const WorkedExample& example = GetParam();
    const CaptureResult found = searchCapture(TableGrid(example.rows), example.played, patterns());
    EXPECT_EQ(found.outcome, example.outcome);
    EXPECT_EQ(codesOf(found.taken()), example.taken);
    EXPECT_EQ(found.takenMask, example.takenMask);
    EXPECT_EQ(found.listed.size(), example.listed);
}

// In the king case, both 3+7 (mask 0b1001 = 9) and 4+6 (mask 0b0110 = 6) make 10, and the lower
// mask wins. In the eight case, the other five candidates total only 7, so the six (bit 5, 32) is
// needed. The missing 2 then comes from the two aces (mask 3) rather than a two (mask 4), which
// gives 35. The two nine-card tables show that the equal card is found before candidates are
// counted against the limit.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CaptureSearchExamples,
    ::testing::Values(WorkedExample{"EqualRankBeforeSum",
                                    {{{card(1, 2), card(2, 3), card(3, 5), 0}, {}, {}}},
                                    card(4, 5),
                                    CaptureOutcome::EqualRank,
                                    {card(3, 5)},
                                    1,
                                    1},
                      WorkedExample{"HigherRowThenLeftOfTwoEqualCards",
                                    {{{0, 0, 0, 0}, {0, 0, card(2, 5), card(1, 5)}, {card(3, 5), 0, 0, 0}}},
                                    card(4, 5),
                                    CaptureOutcome::EqualRank,
                                    {card(2, 5)},
                                    1,
                                    1},
                      WorkedExample{"KingTakesTheKingAlone",
                                    {{{card(1, 4), card(1, 6), card(2, 10), 0}, {}, {}}},
                                    card(4, 10),
                                    CaptureOutcome::EqualRank,
                                    {card(2, 10)},
                                    1,
                                    1},
                      WorkedExample{"KingTakesTheFourAndTheSixNotTheThreeAndTheSeven",
                                    {{{card(1, 3), card(1, 4), card(1, 6), card(1, 7)}, {}, {}}},
                                    card(4, 10),
                                    CaptureOutcome::Sum,
                                    {card(1, 4), card(1, 6)},
                                    0b0110,
                                    4},
                      WorkedExample{"FourOnAKingAndTwoTwosTakesBothTwos",
                                    {{{card(1, 10), card(1, 2), 0, 0}, {card(2, 2), 0, 0, 0}, {}}},
                                    card(3, 4),
                                    CaptureOutcome::Sum,
                                    {card(1, 2), card(2, 2)},
                                    0b11,
                                    2},
                      WorkedExample{
                          "EightOnAcesTwosAndASixLeavesHoles",
                          {{{card(1, 1), card(2, 1), card(1, 2), card(2, 2)}, {card(3, 1), card(1, 6), 0, 0}, {}}},
                          card(4, 8),
                          CaptureOutcome::Sum,
                          {card(1, 1), card(2, 1), card(1, 6)},
                          35,
                          6},
                      WorkedExample{"TotalBelowThePlayedValue",
                                    {{{card(1, 2), card(1, 3), 0, 0}, {}, {}}},
                                    card(4, 8),
                                    CaptureOutcome::NoTake,
                                    {},
                                    0,
                                    2},
                      WorkedExample{"SingleCandidateNeverTakes",
                                    {{{card(1, 3), card(2, 10), 0, 0}, {}, {}}},
                                    card(4, 8),
                                    CaptureOutcome::NoTake,
                                    {},
                                    0,
                                    1},
                      WorkedExample{"TwoCandidatesOverThePlayedValue",
                                    {{{card(1, 3), card(2, 3), 0, 0}, {}, {}}},
                                    card(4, 4),
                                    CaptureOutcome::NoTake,
                                    {},
                                    0,
                                    2},
                      WorkedExample{"EmptyTable", {}, card(1, 5), CaptureOutcome::EmptyTable, {}, 0, 0},
                      WorkedExample{"KingOnNineCardsWithoutAKing",
                                    {{{card(1, 1), card(2, 1), card(3, 1), card(4, 1)},
                                      {card(1, 2), card(2, 2), card(3, 2), card(4, 2)},
                                      {card(1, 3), 0, 0, 0}}},
                                    card(1, 10),
                                    CaptureOutcome::TooManyCandidates,
                                    {},
                                    0,
                                    9},
                      WorkedExample{"EqualRankStillWinsOverNineCards",
                                    {{{card(1, 1), card(2, 1), card(3, 1), card(4, 1)},
                                      {card(1, 2), card(2, 2), card(3, 2), card(4, 2)},
                                      {card(1, 3), card(2, 3), 0, 0}}},
                                    card(3, 3),
                                    CaptureOutcome::EqualRank,
                                    {card(1, 3)},
                                    1,
                                    1}),
    [](const auto& info) { return std::string(info.param.name); });

// The table holds a 5 at row 1, column 2 and a 4 at row 2, column 2. Playing a 5 stops the scan at
// the second cell after one empty cell, so the count is 1. Playing a 9 finds no equal card and
// counts all 10 empty cells of the 12.
TEST(CaptureSearch, EmptyCellsAreCountedOnlyUpToTheEqualCard) {
    const TableGrid tavolo({{{0, card(1, 5), 0, 0}, {0, card(2, 4), 0, 0}, {}}});
    EXPECT_EQ(searchCapture(tavolo, card(3, 5), patterns()).postiliberi, 1);
    EXPECT_EQ(searchCapture(tavolo, card(3, 9), patterns()).postiliberi, 10);
}

// The rules restated by brute force over every set of table cells, with no candidates and no
// patterns: the computer's tie-break "lowest k" is the set whose cells, weighted 2^(cell index in
// grid order), give the lowest number, since candidates keep the grid order.
struct OracleAnswer {
    // Stays NoTake when the candidate count passes the limit check but no set of cells makes the
    // played value.
    CaptureOutcome outcome = CaptureOutcome::NoTake;
    std::vector<GridCell> taken;
    // Counts empty cells passed before the scan stopped: only those ahead of the equal card on
    // EqualRank, and all of them otherwise.
    int postiliberi = 0;
};

// Maps a 0-based index, taken row by row, to the 1-based row and column that TableGrid is indexed
// by. For example, index 5 gives row 2, column 2 on the four-column grid.
GridCell cellAt(int index) { return {index / TableGrid::kCols + 1, index % TableGrid::kCols + 1}; }

OracleAnswer oracle(const TableGrid& tavolo, std::int16_t played) {
    std::array<std::int16_t, TableGrid::kCells> cells{};
    for (int i = 0; i < TableGrid::kCells; ++i) cells[i] = tavolo(cellAt(i).row, cellAt(i).col);

    OracleAnswer answer;
    for (int i = 0; i < TableGrid::kCells; ++i) {
        // Empty cells are counted only until an equal-rank card ends the scan, which matches the
        // partial count searchCapture reports.
        if (cells[i] == 0) {
            ++answer.postiliberi;
        } else if (cells[i] % 10 == played % 10) {
            answer.outcome = CaptureOutcome::EqualRank;
            answer.taken = {cellAt(i)};
            return answer;
        }
    }
    // Only a grid with every cell empty is EmptyTable. Any table that reaches this point had no
    // equal card.
    if (answer.postiliberi == TableGrid::kCells) {
        answer.outcome = CaptureOutcome::EmptyTable;
        return answer;
    }
    const int target = cardValue(played);
    const auto mayJoin = [&](int i) { return cells[i] != 0 && cardValue(cells[i]) <= target; };
    int joinable = 0;
    for (int i = 0; i < TableGrid::kCells; ++i) joinable += mayJoin(i);
    // The limit counts every card valued no higher than the played one before any sum is tried. So
    // a king over nine low cards stops here even when some pair would make 10.
    if (joinable > kMaxSumCandidates) {
        answer.outcome = CaptureOutcome::TooManyCandidates;
        return answer;
    }
    // Sets are tried in ascending numeric order, with bit i standing for cell i. The first match
    // is therefore the lowest-weighted set, which is the one the search's tie-break must name.
    for (int set = 1; set < (1 << TableGrid::kCells); ++set) {
        int sum = 0;
        bool occupied = true;
        for (int i = 0; i < TableGrid::kCells; ++i) {
            if (!(set >> i & 1)) continue;
            // A set that touches an empty cell is never a take, even when its occupied cells sum
            // to the target.
            occupied = occupied && cells[i] != 0;
            sum += cells[i] == 0 ? 0 : cardValue(cells[i]);
        }
        if (!occupied || sum != target) continue;
        answer.outcome = CaptureOutcome::Sum;
        for (int i = 0; i < TableGrid::kCells; ++i) {
            if (set >> i & 1) answer.taken.push_back(cellAt(i));
        }
        return answer;
    }
    return answer;
}

// Keeps the order of taken(), so the order of cells is compared as well as which cells they are.
std::vector<GridCell> cellsOf(const std::vector<TableCard>& cards) {
    std::vector<GridCell> cells;
    for (const TableCard& c : cards) cells.push_back(c.cell);
    return cells;
}

TEST(CaptureSearch, AgreesWithBruteForceOnRandomTables) {
    // The fixed seed makes every run see the same 4000 tables, so a failing round can be replayed.
    std::mt19937 engine(20240611);
    std::map<CaptureOutcome, int> seen;
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::int16_t> deck(kDeckSize);
        // Codes 1 to kDeckSize are all distinct. The played card, drawn right after the tabled
        // ones, therefore never repeats a card on the table.
        std::iota(deck.begin(), deck.end(), 1);
        std::shuffle(deck.begin(), deck.end(), engine);
        std::vector<int> places(TableGrid::kCells);
        std::iota(places.begin(), places.end(), 0);
        std::shuffle(places.begin(), places.end(), engine);

        // The bound is inclusive, from 0 cards, which reaches EmptyTable, up to a full grid.
        const int onTable = std::uniform_int_distribution<int>(0, TableGrid::kCells)(engine);
        TableGrid tavolo;
        for (int i = 0; i < onTable; ++i) {
            tavolo(cellAt(places[i]).row, cellAt(places[i]).col) = deck[i];
        }
        const std::int16_t played = deck[onTable];

        const CaptureResult found = searchCapture(tavolo, played, patterns());
        const OracleAnswer expected = oracle(tavolo, played);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(found.outcome, expected.outcome);
        ASSERT_EQ(cellsOf(found.taken()), expected.taken);
        for (const TableCard& taken : found.taken()) {
            // The cell reported for each taken card must hold that card's code, so cells and codes
            // are checked against each other.
            ASSERT_EQ(taken.code, tavolo(taken.cell.row, taken.cell.col));
        }
        // On EqualRank the scan stopped early and the count is partial. In every other outcome
        // postiliberi must equal the grid's full count of empty cells.
        if (found.outcome != CaptureOutcome::EqualRank) {
            ASSERT_EQ(found.postiliberi, tavolo.emptyCells());
        }
        ASSERT_EQ(found.postiliberi, expected.postiliberi);
        ++seen[found.outcome];
    }
    // The random tables must have reached every branch of the rules for the comparison to mean
    // anything.
    EXPECT_EQ(seen.size(), 5U);
}

}  // namespace
}  // namespace zerla
