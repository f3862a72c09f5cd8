/*
 * Checks how applyCapture turns a search result into a CombinaFields record for the player (turno
 * 1) and for the computer (turno 2) on the same tables. Each case presets cartagiocata to the
 * played card and numprese to 9. After the call it compares cartagiocata, both flags, numprese and
 * the prese entries. On a take the player gets true flags and, for a subset, every listed
 * candidate. The computer gets false flags and, for a subset, the taken cards in their places with
 * zeros in the untaken ones.
 */
#include "RulesTestSupport.h"
#include "hand/rules/CaptureSearch.h"
#include "hand/rules/CombinaFields.h"

namespace zerla {
namespace {

using test::card;

constexpr std::int16_t kPlayer = 1;
constexpr std::int16_t kComputer = 2;
constexpr std::int16_t kCallerNumprese = 9;  // what the caller left, to see what is kept

struct SideCase {
    const char* name;
    TableGrid::Rows rows;
    std::int16_t played;
    std::int16_t turno;
    // Expected fields after the search.
    std::int16_t cartagiocata;
    std::int16_t presapossibile;
    std::int16_t cartauguale;
    std::int16_t numprese;
    std::vector<std::int16_t> prese;  // entries 1..numprese
};

class CombinaFieldsBySide : public ::testing::TestWithParam<SideCase> {};

TEST_P(CombinaFieldsBySide, WritesWhatTheSideToMoveNeeds) {
    const SideCase& c = GetParam();
    CombinaFields fields;
    fields.turno = c.turno;
    fields.cartagiocata = c.played;
    fields.numprese = kCallerNumprese;
    applyCapture(searchCapture(TableGrid(c.rows), c.played, SubsetPatterns()), fields);

    EXPECT_EQ(fields.cartagiocata, c.cartagiocata);
    EXPECT_EQ(fields.presapossibile, c.presapossibile);
    EXPECT_EQ(fields.cartauguale, c.cartauguale);
    ASSERT_EQ(fields.numprese, c.numprese);
    // Entry 0 is never compared, and only as many entries as the case lists are read. A case with
    // an empty list therefore checks no prese entry at all.
    const std::vector<std::int16_t> prese(fields.prese.begin() + 1, fields.prese.begin() + 1 + c.prese.size());
    EXPECT_EQ(prese, c.prese);
}

const TableGrid::Rows kFiveTwoThree = {{{card(1, 2), card(2, 3), card(3, 5), 0}, {}, {}}};
const TableGrid::Rows kKingAndTwoTwos = {{{card(1, 10), card(1, 2), card(2, 2), 0}, {}, {}}};
const TableGrid::Rows kAcesTwosSix = {
    {{card(1, 1), card(2, 1), card(1, 2), card(2, 2)}, {card(3, 1), card(1, 6), 0, 0}, {}}};
const TableGrid::Rows kTwoAndThree = {{{card(1, 2), card(1, 3), 0, 0}, {}, {}}};
const TableGrid::Rows kNineLowCards = {{{card(1, 1), card(2, 1), card(3, 1), card(4, 1)},
                                        {card(1, 2), card(2, 2), card(3, 2), card(4, 2)},
                                        {card(1, 3), 0, 0, 0}}};

// In the computer's subset case, taken mask 35 covers candidates 0, 1 and 5. The two twos and the
// third ace, at candidates 2 to 4, become 0. On an empty table both sides keep numprese at 9, but
// only the computer's cartagiocata becomes 0. On NoTake the player receives the listed candidates
// and the computer receives none.
INSTANTIATE_TEST_SUITE_P(
    BothSides, CombinaFieldsBySide,
    ::testing::Values(
        SideCase{"PlayerEqualRank", kFiveTwoThree, card(4, 5), kPlayer, card(4, 5), kTrue, kTrue, 1, {}},
        SideCase{
            "ComputerEqualRank", kFiveTwoThree, card(4, 5), kComputer, card(4, 5), kFalse, kFalse, 1, {card(3, 5)}},
        SideCase{"PlayerTwoCandidates",
                 kKingAndTwoTwos,
                 card(4, 4),
                 kPlayer,
                 card(4, 4),
                 kTrue,
                 kFalse,
                 2,
                 {card(1, 2), card(2, 2)}},
        SideCase{"ComputerTwoCandidates",
                 kKingAndTwoTwos,
                 card(4, 4),
                 kComputer,
                 card(4, 4),
                 kFalse,
                 kFalse,
                 2,
                 {card(1, 2), card(2, 2)}},
        SideCase{"PlayerSubset",
                 kAcesTwosSix,
                 card(4, 8),
                 kPlayer,
                 card(4, 8),
                 kTrue,
                 kFalse,
                 6,
                 {card(1, 1), card(2, 1), card(1, 2), card(2, 2), card(3, 1), card(1, 6)}},
        SideCase{"ComputerSubsetWithHoles",
                 kAcesTwosSix,
                 card(4, 8),
                 kComputer,
                 card(4, 8),
                 kFalse,
                 kFalse,
                 6,
                 {card(1, 1), card(2, 1), 0, 0, 0, card(1, 6)}},
        SideCase{
            "PlayerEmptyTableKeepsTheList", {}, card(4, 8), kPlayer, card(4, 8), kFalse, kFalse, kCallerNumprese, {}},
        SideCase{"ComputerEmptyTableKeepsTheList", {}, card(4, 8), kComputer, 0, kFalse, kFalse, kCallerNumprese, {}},
        SideCase{
            "PlayerNoTake", kTwoAndThree, card(4, 8), kPlayer, card(4, 8), kFalse, kFalse, 2, {card(1, 2), card(1, 3)}},
        SideCase{"ComputerNoTake", kTwoAndThree, card(4, 8), kComputer, 0, kFalse, kFalse, 0, {}},
        SideCase{"PlayerTooManyCandidates", kNineLowCards, card(1, 10), kPlayer, card(1, 10), kFalse, kFalse, 0, {}},
        SideCase{"ComputerTooManyCandidatesKeepsItsCard",
                 kNineLowCards,
                 card(1, 10),
                 kComputer,
                 card(1, 10),
                 kFalse,
                 kFalse,
                 0,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CombinaFields, SumIsTheCandidatesTotalAndPostiliberiTheScanCount) {
    CombinaFields fields;
    fields.turno = kComputer;
    fields.cartagiocata = card(4, 8);
    applyCapture(searchCapture(TableGrid(kAcesTwosSix), card(4, 8), SubsetPatterns()), fields);
    // The value 13 is the total of all six candidates, 1+1+2+2+1+6, not the 8 that the taken cards
    // make.
    EXPECT_EQ(fields.somma, 13);
    // The grid's 12 cells less 6 cards. With no equal card, the whole grid was scanned.
    EXPECT_EQ(fields.postiliberi, 6);
}

}  // namespace
}  // namespace zerla
