/*
 * Checks shuffleDeck. It fills the 1-based cartemazzo with every card code once, using numbers
 * from a uniform source, clears elencocarte, and calls the reseed callback once per shuffle.
 * Scripted numbers pin the exact draw sequence. A number maps to a pool index Int(r * 41), and
 * index 0 or a code already placed is drawn again. A deck whose first four codes add up to 40 is
 * shuffled again from the start. Seeded runs check for a permutation and a roughly even spread.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

#include "RulesTestSupport.h"
#include "hand/rules/Shuffle.h"

namespace zerla {
namespace {

using test::drawing;

// True when positions 1 to kDeckSize hold each code 1 to kDeckSize exactly once; element 0 is
// ignored.
bool isPermutation(const CodeList& cartemazzo) {
    std::vector<std::int16_t> codes(cartemazzo.begin() + 1, cartemazzo.end());
    std::sort(codes.begin(), codes.end());
    std::vector<std::int16_t> all(kDeckSize);
    std::iota(all.begin(), all.end(), 1);
    return codes == all;
}

// The draws that deal `order` out of a full pool: code k still sits at pool index k.
std::vector<double> drawsFor(const std::vector<std::int16_t>& order) {
    // drawing(code, 41) makes Int(r * 41) equal code, so each number picks exactly that code.
    std::vector<double> draws;
    for (std::int16_t code : order) draws.push_back(drawing(code, 41));
    return draws;
}

// A deck opening with `opening`, the other codes following in ascending order.
std::vector<std::int16_t> deckOpeningWith(const std::vector<std::int16_t>& opening) {
    std::vector<std::int16_t> deck = opening;
    for (std::int16_t code = 1; code <= kDeckSize; ++code) {
        if (std::find(opening.begin(), opening.end(), code) == opening.end()) deck.push_back(code);
    }
    return deck;
}

// elencocarte starts full of 5s to show that it is emptied whatever it held; each of twenty seeds
// must give a permutation and at least one reseed.
TEST(Shuffle, DealsAPermutationAndEmptiesThePool) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        CodeList cartemazzo{};
        CodeList elencocarte;
        elencocarte.fill(5);  // left over from the last hand's tally
        int reseeds = 0;
        shuffleDeck(cartemazzo, elencocarte, test::SeededUniform(seed), [&] { ++reseeds; });
        EXPECT_TRUE(isPermutation(cartemazzo));
        EXPECT_EQ(elencocarte, CodeList{});
        EXPECT_GE(reseeds, 1);
    }
}

TEST(Shuffle, RedrawsTheEmptySlotAndPlacedCodes) {
    // Before the second card: a draw of 0 and a draw of the code already placed.
    std::vector<double> draws = drawsFor(deckOpeningWith({1, 2, 3, 35}));
    // Two more numbers go in after the first card. Int(0.5 / 41 * 41) = 0 hits the empty slot, and
    // 1 names the code just placed, so both are drawn again. The deal still comes out 1, 2, 3, 35
    // and then the rest, and usedUp proves both numbers were used.
    draws.insert(draws.begin() + 1, {drawing(0, 41), drawing(1, 41)});
    test::ScriptedUniform script(draws);
    CodeList cartemazzo{};
    CodeList elencocarte{};
    shuffleDeck(cartemazzo, elencocarte, std::ref(script), [] {});
    EXPECT_TRUE(script.usedUp());
    const std::vector<std::int16_t> dealt(cartemazzo.begin() + 1, cartemazzo.end());
    EXPECT_EQ(dealt, deckOpeningWith({1, 2, 3, 35}));
}

// firstOpening is the first four codes of the first deck dealt; reseeds is 2 when that deck must
// be shuffled again.
struct OpeningCase {
    const char* name;
    std::vector<std::int16_t> firstOpening;
    int reseeds;
};

class ShuffleOpening : public ::testing::TestWithParam<OpeningCase> {};

// Codes, not values, are added: 1 + 2 + 3 + 34 = 40 is shuffled anew, four kings are kept.
TEST_P(ShuffleOpening, ShufflesTheWholeDeckAnewOnlyWhenTheCodesAddUpToForty) {
    const OpeningCase& c = GetParam();
    const std::vector<std::int16_t> second = deckOpeningWith({1, 2, 3, 35});
    std::vector<double> draws = drawsFor(deckOpeningWith(c.firstOpening));
    // For a second shuffle the script goes on with numbers for a deck opening 1, 2, 3, 35; those
    // add up to 41, so that deck is kept.
    if (c.reseeds == 2) {
        const std::vector<double> more = drawsFor(second);
        draws.insert(draws.end(), more.begin(), more.end());
    }
    test::ScriptedUniform script(draws);
    CodeList cartemazzo{};
    CodeList elencocarte{};
    int reseeds = 0;
    shuffleDeck(cartemazzo, elencocarte, std::ref(script), [&] { ++reseeds; });

    EXPECT_TRUE(script.usedUp());
    EXPECT_EQ(reseeds, c.reseeds);
    const std::vector<std::int16_t> dealt(cartemazzo.begin() + 1, cartemazzo.end());
    EXPECT_EQ(dealt, c.reseeds == 2 ? second : deckOpeningWith(c.firstOpening));
}

INSTANTIATE_TEST_SUITE_P(Openings, ShuffleOpening,
                         ::testing::Values(OpeningCase{"CodesAddUpToForty", {1, 2, 3, 34}, 2},
                                           OpeningCase{"FourKings", {10, 20, 30, 40}, 1},
                                           OpeningCase{"FortyOne", {1, 2, 3, 35}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts how often each code lands at each position over 20000 seeded shuffles. cartemazzo and
// elencocarte are reused between calls, and each count must lie within 30% of 20000 / kDeckSize.
TEST(Shuffle, EveryCodeIsAboutEquallyLikelyAtEveryPosition) {
    const int shuffles = 20000;
    std::vector<std::array<int, kDeckSize + 1>> seen(kDeckSize + 1);
    UniformSource next = test::SeededUniform(99);
    CodeList cartemazzo{};
    CodeList elencocarte{};
    for (int i = 0; i < shuffles; ++i) {
        shuffleDeck(cartemazzo, elencocarte, next, [] {});
        for (int position = 1; position <= kDeckSize; ++position) {
            ++seen[position][cartemazzo[position]];
        }
    }
    const int expected = shuffles / kDeckSize;
    for (int position = 1; position <= kDeckSize; ++position) {
        for (int code = 1; code <= kDeckSize; ++code) {
            ASSERT_NEAR(seen[position][code], expected, expected * 0.3) << "code " << code << " at " << position;
        }
    }
}

}  // namespace
}  // namespace zerla
