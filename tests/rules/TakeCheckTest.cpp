/*
 * Checks acceptsTake, which decides whether the cards marked on the table may be taken with a card
 * of value valoregiocata. Where cartauguale is kTrue, only one card of equal value is accepted.
 * Otherwise any marked set whose values add up to the played value is accepted, and an empty
 * marking is refused. sumOfValues, the sum behind these checks, is tested on its own.
 */
#include "RulesTestSupport.h"
#include "hand/rules/GameBoolean.h"
#include "hand/rules/TakeCheck.h"

namespace zerla {
namespace {

using test::card;

// cartauguale is kTrue in the cases where the table holds a card of the played value; marked lists
// the codes picked.
struct MarkedCase {
    const char* name;
    std::int16_t cartauguale;
    std::int16_t valoregiocata;
    std::vector<std::int16_t> marked;
    bool accepted;
};

class TakeCheckCases : public ::testing::TestWithParam<MarkedCase> {};

TEST_P(TakeCheckCases, AcceptsOnlyALegalMarking) {
    const MarkedCase& c = GetParam();
    EXPECT_EQ(acceptsTake(c.cartauguale, c.valoregiocata, c.marked), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Markings, TakeCheckCases,
                         ::testing::Values(
                             // A 7 on a 3, a 4, a 2 and a 5: any set adding up, not the one the computer would take.
                             MarkedCase{"ThreeAndFour", kFalse, 7, {card(1, 3), card(1, 4)}, true},
                             MarkedCase{"TwoAndFive", kFalse, 7, {card(1, 2), card(1, 5)}, true},
                             MarkedCase{"ThreeCardsTooMany", kFalse, 7, {card(1, 3), card(1, 4), card(1, 2)}, false},
                             MarkedCase{"NothingMarked", kFalse, 7, {}, false},
                             // A 5 on a 5, a 2 and a 3: only the 5 alone.
                             MarkedCase{"EqualCardAlone", kTrue, 5, {card(2, 5)}, true},
                             MarkedCase{"SumWhereEqualRankIsDue", kTrue, 5, {card(1, 2), card(1, 3)}, false},
                             MarkedCase{"EqualCardWithAnother", kTrue, 5, {card(2, 5), card(1, 2)}, false},
                             MarkedCase{"BothEqualCards", kTrue, 5, {card(2, 5), card(3, 5)}, false},
                             MarkedCase{"KingOnAKing", kTrue, 10, {card(2, 10)}, true},
                             MarkedCase{"KingOnSixAndFour", kFalse, 10, {card(1, 6), card(1, 4)}, true},
                             MarkedCase{"KingOnSixFourThree", kFalse, 10, {card(1, 6), card(1, 4), card(1, 3)}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// 10 + 7 + 1 = 18: the king of Denari counts 10, the seven of Coppe 7 and the ace of Bastoni 1.
TEST(TakeCheck, SumCountsAKingAsTen) {
    const std::vector<std::int16_t> codes = {card(1, 10), card(2, 7), card(3, 1)};
    EXPECT_EQ(sumOfValues(codes), 18);
}

}  // namespace
}  // namespace zerla
