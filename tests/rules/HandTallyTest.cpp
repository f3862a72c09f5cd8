/*
 * Checks tallyHand and computePrimiera. tallyHand reads the player's taken flags into card and
 * Denari counts, a settebello flag and a code list with the player's codes first. computePrimiera
 * uses that list to find each side's best card per suit, the two primiera totals and the winner.
 * Only the player's cards are flagged; every other code counts as the computer's. The primiera's
 * point and place tables, and the mapping from a suit and place back to a card code, are checked
 * on their own.
 */
#include <numeric>

#include "RulesTestSupport.h"
#include "hand/rules/GameBoolean.h"
#include "hand/rules/HandTally.h"
#include "hand/rules/Primiera.h"

namespace zerla {
namespace {

using test::card;

// Builds the flags tallyHand reads, indexed by card code. A listed code is the player's; any unset
// code is left to the computer.
TakenFlags takenBy(const std::vector<std::int16_t>& codes) {
    TakenFlags presegiocatore{};
    for (std::int16_t code : codes) presegiocatore[code] = 1;
    return presegiocatore;
}

// Every code from 1 to kDeckSize that is missing from left, in ascending order; an empty list
// gives the whole deck.
std::vector<std::int16_t> allCodesBut(const std::vector<std::int16_t>& left) {
    std::vector<std::int16_t> codes;
    for (std::int16_t code = 1; code <= kDeckSize; ++code) {
        if (std::find(left.begin(), left.end(), code) == left.end()) codes.push_back(code);
    }
    return codes;
}

// Three of the five cards are Denari, including card(1, 7), the seven of Denari; card(2, 7) is the
// seven of Coppe, so it gives no settebello.
TEST(HandTally, CountsThePlayersCardsDenariAndSettebello) {
    const HandTally tally = tallyHand(takenBy({card(3, 4), card(1, 7), card(1, 10), card(2, 1), card(1, 1)}));
    EXPECT_EQ(tally.ncarte, 5);
    EXPECT_EQ(tally.ndenari, 3);
    EXPECT_EQ(tally.settebello, kTrue);
    EXPECT_EQ(tallyHand(takenBy({card(2, 7)})).settebello, kFalse);
}

// elencocarte is 1-based, so element 0 is skipped. It lists the player's codes 2, 17 and 33 in
// ascending order, then every other code in ascending order.
TEST(HandTally, ListsThePlayersCodesThenTheComputersEachAscending) {
    const HandTally tally = tallyHand(takenBy({33, 2, 17}));
    std::vector<std::int16_t> expected = {2, 17, 33};
    const std::vector<std::int16_t> rest = allCodesBut(expected);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(std::vector<std::int16_t>(tally.elencocarte.begin() + 1, tally.elencocarte.end()), expected);
}

// One primiera case. The best cards are stored as places, 1 for a seven and 11 where the side took
// no card of the suit. winner is 0 for none, 1 for the player and 2 for the computer.
struct PrimieraCase {
    const char* name;
    std::vector<std::int16_t> player;
    std::array<std::int16_t, 5> playerBest;    // per suit, element 0 unused
    std::array<std::int16_t, 5> computerBest;  // per suit, element 0 unused
    std::int16_t playerTotal;
    std::int16_t computerTotal;
    std::uint8_t winner;
};

class PrimieraCases : public ::testing::TestWithParam<PrimieraCase> {};

// Each total sums the points of the side's best card per suit, 0 for a missing suit. For example,
// in FiguresOnlyAndKingOnly the eight of Denari at place 8 and the king of Coppe at place 10 give
// 10 + 10 = 20. The computer holds every seven, so it gets 4 × 21 = 84.
TEST_P(PrimieraCases, BestCardPerSuitAndWinner) {
    const PrimieraCase& c = GetParam();
    const HandTally tally = tallyHand(takenBy(c.player));
    const Primiera primiera = computePrimiera(tally.ncarte, tally.elencocarte);
    for (int suit = kDenari; suit <= kSpade; ++suit) {
        EXPECT_EQ(primiera.settanta[1][suit], c.playerBest[suit]) << "player, suit " << suit;
        EXPECT_EQ(primiera.settanta[2][suit], c.computerBest[suit]) << "computer, suit " << suit;
    }
    EXPECT_EQ(primiera.totalesettanta[1], c.playerTotal);
    EXPECT_EQ(primiera.totalesettanta[2], c.computerTotal);
    EXPECT_EQ(primiera.vincesettanta, c.winner);
}

// The ace to seven of each listed suit: exactly the ranks that fill places 1 to 7 in primiera
// order.
std::vector<std::int16_t> acesToSevens(std::initializer_list<int> suits) {
    std::vector<std::int16_t> codes;
    for (int suit : suits) {
        for (int value = 1; value <= 7; ++value) codes.push_back(card(suit, value));
    }
    return codes;
}

// The computer holds every code the player did not take.
INSTANTIATE_TEST_SUITE_P(
    Hands, PrimieraCases,
    ::testing::Values(
        PrimieraCase{"PlayerTookNothing", {}, {0, 11, 11, 11, 11}, {0, 1, 1, 1, 1}, 0, 84, 2},
        PrimieraCase{"ComputerTookNothing", allCodesBut({}), {0, 1, 1, 1, 1}, {0, 11, 11, 11, 11}, 84, 0, 1},
        PrimieraCase{"FiguresOnlyAndKingOnly",
                     {card(1, 8), card(1, 9), card(1, 10), card(2, 10)},
                     {0, 8, 10, 11, 11},
                     {0, 1, 1, 1, 1},
                     20,
                     84,
                     2},
        PrimieraCase{
            "SevenSixAceOfCoppe", {card(2, 7), card(2, 6), card(2, 1)}, {0, 11, 1, 11, 11}, {0, 1, 4, 1, 1}, 21, 78, 2},
        PrimieraCase{"LackingSpadeStillWins", acesToSevens({1, 2, 3}), {0, 1, 1, 1, 11}, {0, 8, 8, 8, 1}, 63, 51, 1},
        PrimieraCase{
            "LackingSpadeLoses", {card(1, 7), card(2, 7), card(3, 7)}, {0, 1, 1, 1, 11}, {0, 2, 2, 2, 1}, 63, 75, 2},
        PrimieraCase{
            "TwoFullSuitsEach", allCodesBut(acesToSevens({3, 4})), {0, 1, 1, 8, 8}, {0, 11, 11, 1, 1}, 62, 42, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The player holds all of Denari and Coppe and the computer all of Bastoni and Spade, so each
// side's best cards are two sevens, 21 + 21 = 42 apiece.
TEST(Primiera, EqualTotalsGiveNobodyThePrimiera) {
    std::vector<std::int16_t> player;
    for (int value = 1; value <= 10; ++value) {
        player.push_back(card(1, value));
        player.push_back(card(2, value));
    }
    const HandTally tally = tallyHand(takenBy(player));
    const Primiera primiera = computePrimiera(tally.ncarte, tally.elencocarte);
    EXPECT_EQ(primiera.totalesettanta[1], 42);
    EXPECT_EQ(primiera.totalesettanta[2], 42);
    EXPECT_EQ(primiera.vincesettanta, 0);
}

// Digits are the ranks 1 to 9 and 0 for a king, which sits at place 10 in the cases above. Digits
// outside 0 to 9 score 0.
TEST(Primiera, PointsAndPositionsFollowTheOrderSevenSixAceFive) {
    const std::array<int, 10> digits = {7, 6, 1, 5, 4, 3, 2, 8, 9, 0};
    const std::array<int, 10> points = {21, 18, 16, 15, 14, 13, 12, 10, 10, 10};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(primieraPosition(digits[i]), i + 1);
        EXPECT_EQ(primieraPoints(digits[i]), points[i]);
    }
    EXPECT_EQ(primieraPoints(-1), 0);
    EXPECT_EQ(primieraPoints(10), 0);
}

// The score sheet shows a side's best card of each suit from the place the primiera keeps: every card comes back
// from its own place, and the place of a suit the side never took shows none.
TEST(Primiera, EachCardComesBackFromItsPlace) {
    // primieraCard undoes cardSuit and primieraPosition(rankDigit) for every code. Place 1 of
    // Denari is its seven, and places 0, kNoCardOfSuit and -1 all give code 0.
    for (int code = 1; code <= kDeckSize; ++code) {
        EXPECT_EQ(primieraCard(cardSuit(code), primieraPosition(rankDigit(code))), code) << code;
    }
    EXPECT_EQ(primieraCard(kDenari, 1), kSevenOfDenari);
    for (const int suit : {kDenari, kSpade}) {
        for (const int place : {0, int{kNoCardOfSuit}, -1}) EXPECT_EQ(primieraCard(suit, place), 0);
    }
}

}  // namespace
}  // namespace zerla
