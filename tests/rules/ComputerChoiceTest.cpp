/*
 * Checks the computer's two hand decisions. firstPlayingSlot returns the first hand slot whose
 * card would take from the table. chooseLay picks a slot at random among those the sevens rule
 * allows. A 0 in a hand marks a slot already played. The lay tests draw from a seeded source to
 * check how evenly slots come out, and from a scripted source to check the order of redraws.
 */
#include <functional>
#include <map>
#include <set>

#include "RulesTestSupport.h"
#include "hand/rules/Card.h"
#include "hand/rules/ComputerChoice.h"

namespace zerla {
namespace {

using test::card;
using test::drawing;

// Built once and passed to every firstPlayingSlot call.
const SubsetPatterns kPatterns;

struct SlotCase {
    const char* name;
    ComputerHand hand;
    TableGrid::Rows rows;
    // A 0-based hand slot, or nullopt when no card in the hand takes.
    std::optional<int> slot;
};

class FirstPlayingSlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(FirstPlayingSlot, PlaysTheFirstCardThatTakes) {
    const SlotCase& c = GetParam();
    EXPECT_EQ(firstPlayingSlot(c.hand, TableGrid(c.rows), kPatterns), c.slot);
}

const TableGrid::Rows kNineLowCards = {{{card(1, 1), card(2, 1), card(3, 1), card(4, 1)},
                                        {card(1, 2), card(2, 2), card(3, 2), card(4, 2)},
                                        {card(1, 3), 0, 0, 0}}};

// The EmptyTable case shows that a card laid on an empty table does not count as taking. The
// sevens case shows that card(1, 7) takes like any other card, since the sevens rule only governs
// lays.
INSTANTIATE_TEST_SUITE_P(
    Hands, FirstPlayingSlot,
    ::testing::Values(
        // Slot 2's king could take more, but slot 1 is the first that takes at all.
        SlotCase{"FirstTakerNotTheBiggestTake",
                 {card(1, 9), card(2, 5), card(3, 10)},
                 {{{card(1, 5), card(1, 3), card(1, 7), 0}, {}, {}}},
                 1},
        SlotCase{"PlayedSlotIsSkipped", {0, card(2, 9), card(2, 5)}, {{{card(1, 5), 0, 0, 0}, {}, {}}}, 2},
        SlotCase{"NothingTakes", {card(1, 9), card(2, 8), 0}, {{{card(1, 5), 0, 0, 0}, {}, {}}}, std::nullopt},
        SlotCase{"EmptyTable", {card(1, 9), card(2, 8), card(3, 7)}, {}, std::nullopt},
        SlotCase{"SevenOfDenariTakesLikeAnyCard", {card(1, 7), card(2, 4), 0}, {{{card(3, 7), 0, 0, 0}, {}, {}}}, 0},
        // The king finds nine candidates and is laid at once, though the three could take.
        SlotCase{"TooManyCandidatesPlaysAtOnce", {card(1, 10), card(3, 3), 0}, kNineLowCards, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct LayCase {
    const char* name;
    ComputerHand hand;
    // The slots that may be laid. Going by the cases, any card other than a seven goes before
    // every seven. card(1, 7) is laid only when it is the hand's last card. A hand of sevens
    // without card(1, 7) allows every slot.
    std::set<int> allowed;
};

class SevensRule : public ::testing::TestWithParam<LayCase> {};

// Over many draws, only allowed slots come out, each about equally often.
TEST_P(SevensRule, LaysOnlyAllowedCardsUniformly) {
    const LayCase& c = GetParam();
    const int draws = 30000;
    UniformSource next = test::SeededUniform(7);
    std::map<int, int> laid;
    for (int i = 0; i < draws; ++i) {
        const std::optional<int> posto = chooseLay(c.hand, next);
        ASSERT_TRUE(posto.has_value());
        ++laid[*posto];
    }
    std::set<int> slots;
    for (const auto& [posto, count] : laid) {
        slots.insert(posto);
        const double expected = static_cast<double>(draws) / c.allowed.size();
        // The tolerance is 5 percent of the expected count. For example, two allowed slots give
        // 15000 ± 750 each, and a single allowed slot must take all 30000 draws.
        EXPECT_NEAR(count, expected, expected * 0.05) << "slot " << posto;
    }
    // Every allowed slot must come out at least once, and no other slot may appear.
    EXPECT_EQ(slots, c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, SevensRule,
    ::testing::Values(LayCase{"FourBeforeTwoSevens", {card(1, 7), card(2, 7), card(1, 4)}, {2}},
                      LayCase{"SevenOfSpadeBeforeTheSevenOfDenari", {card(1, 7), 0, card(4, 7)}, {2}},
                      LayCase{"LastCardEvenTheSevenOfDenari", {0, 0, card(1, 7)}, {2}},
                      LayCase{"AllSevensButTheSevenOfDenari", {card(1, 7), card(2, 7), card(3, 7)}, {1, 2}},
                      LayCase{"ThreeSevensWithoutTheSevenOfDenari", {card(4, 7), card(2, 7), card(3, 7)}, {0, 1, 2}},
                      LayCase{"NoSevens", {card(1, 1), card(2, 2), card(3, 3)}, {0, 1, 2}},
                      LayCase{"SevenAndAnotherCard", {card(2, 5), 0, card(2, 7)}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChooseLay, RedrawsPlayedSlotsAndForbiddenSevensInOrder) {
    // Slot 0 is played, slot 1 holds a seven beside a five: two redraws, then slot 2.
    test::ScriptedUniform script({drawing(0, 3), drawing(1, 3), drawing(2, 3)});
    // std::ref makes chooseLay consume this script rather than a copy, so usedUp afterwards sees
    // the draws that were made.
    EXPECT_EQ(chooseLay({0, card(3, 7), card(3, 5)}, std::ref(script)), 2);
    // Exactly three draws were used, so chooseLay stopped at the first allowed slot.
    EXPECT_TRUE(script.usedUp());
}

TEST(ChooseLay, EmptyHandHasNoChoiceInsteadOfDrawingForEver) {
    // Every slot is 0, so no slot can be allowed. With no draws scripted, the nullopt must come
    // without drawing.
    test::ScriptedUniform script({});
    EXPECT_EQ(chooseLay({0, 0, 0}, std::ref(script)), std::nullopt);
}

}  // namespace
}  // namespace zerla
