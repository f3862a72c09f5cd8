/*
 * Checks the scoring of one finished hand. scoreRowTexts turns a HandRecord into the two sides'
 * score-sheet texts. scoreHand adds the hand's points to a MatchState in place, moves its row
 * offset and dealer on, and returns the caption that says whether the match goes on. A table of
 * cases runs scoreHand on a copy of each starting state and compares every field afterwards. The
 * cases cover single games, matches to 11 and to 21, ties at the target, and totals near 255.
 */
#include <gtest/gtest.h>

#include "score/rules/HandScoring.h"
#include "score/rules/ScoreRow.h"

namespace zerla {
namespace {

// Values of MatchState::tipopartita. A single game starts each hand's totals from zero (9 and 7
// become 4 and 0 in the first case), while the other two add hands until a side reaches 11 or 21.
constexpr std::uint8_t kSingleGame = 0;
constexpr std::uint8_t kTo11 = 1;
constexpr std::uint8_t kTo21 = 2;

// 21 cards, 6 Denari, the primiera and the seven of Denari: four points to the player.
constexpr HandRecord kPlayerSweepsTheBoard{21, 6, {0, 0, 0}, -1, 1};
// 20 cards and 5 Denari each, no primiera winner, the seven of Denari to the computer.
constexpr HandRecord kEvenHand{20, 5, {0, 0, 0}, 0, 0};

// Copies a record and sets its sweep counts. Index 0 of nzerle stays 0, index 1 is the player's
// count and index 2 the computer's, as the last column of the row texts shows.
HandRecord withSweeps(HandRecord hand, std::int16_t player, std::int16_t computer) {
    hand.nzerle = {0, player, computer};
    return hand;
}

// The computer's columns are what the player left: 40 - 21 = 19 cards and 10 - 6 = 4 Denari, each
// number with one leading blank.
TEST(ScoreRow, ShowsEachSidesTakings) {
    const ScoreRow row = scoreRowTexts(kPlayerSweepsTheBoard);
    EXPECT_EQ(row.player, (std::array<std::string, 5>{" 21", " 6", "YES", "YES", " 0"}));
    EXPECT_EQ(row.computer, (std::array<std::string, 5>{" 19", " 4", "NO", "NO", " 0"}));
}

// With no primiera winner both sides show NO in the third column, and the YES for the seven of
// Denari moves to the computer.
TEST(ScoreRow, NoPrimieraWinnerAndTheComputersSettebello) {
    const ScoreRow row = scoreRowTexts(withSweeps(kEvenHand, 2, 13));
    EXPECT_EQ(row.player, (std::array<std::string, 5>{" 20", " 5", "NO", "NO", " 2"}));
    EXPECT_EQ(row.computer, (std::array<std::string, 5>{" 20", " 5", "NO", "YES", " 13"}));
}

// One scoreHand case: the record, the MatchState before and after, and the caption expected back.
// name labels the generated test.
struct ScoringCase {
    const char* name;
    HandRecord hand;
    MatchState before;
    MatchState after;
    std::string_view caption;
};

class HandScoringCases : public ::testing::TestWithParam<ScoringCase> {};

// The cases pin these rules. A match to 11 or 21 ends only when a side has reached the target and
// leads, so 11-11 goes on and 12-11 ends. Every multi-hand case moves rigapunti on by 10, up to
// 250, and a single game leaves it at 0. Each addition is checked on its own: at 253 the
// computer's seven of Denari makes 254, then two sweeps would make 256, so they are dropped.
TEST_P(HandScoringCases, AddsPointsAndDecidesTheMatch) {
    const ScoringCase& c = GetParam();
    // scoreHand changes the state in place, so it works on a copy; the caption is checked from the
    // return value.
    MatchState match = c.before;
    EXPECT_EQ(scoreHand(c.hand, match), c.caption);
    EXPECT_EQ(match.tipopartita, c.after.tipopartita);
    EXPECT_EQ(match.puntigiocatore, c.after.puntigiocatore);
    EXPECT_EQ(match.punticomputer, c.after.punticomputer);
    EXPECT_EQ(match.rigapunti, c.after.rigapunti);
    EXPECT_EQ(match.mazziere, c.after.mazziere);
}

// MatchState: tipopartita, puntigiocatore, punticomputer, rigapunti, mazziere.
INSTANTIATE_TEST_SUITE_P(
    Hands, HandScoringCases,
    ::testing::Values(
        ScoringCase{"SingleGameStartsFromZero",
                    kPlayerSweepsTheBoard,
                    {kSingleGame, 9, 7, 0, 2},
                    {kSingleGame, 4, 0, 0, 1},
                    kNewGameCaption},
        ScoringCase{"EvenCategoriesGiveOnlySettebelloAndSweeps",
                    withSweeps(kEvenHand, 2, 1),
                    {kSingleGame, 0, 0, 0, 1},
                    {kSingleGame, 2, 2, 0, 2},
                    kNewGameCaption},
        ScoringCase{"FewerCardsAndDenariGoToTheComputer",
                    HandRecord{19, 4, {0, 0, 0}, -1, 2},
                    {kSingleGame, 0, 0, 0, 1},
                    {kSingleGame, 1, 3, 0, 2},
                    kNewGameCaption},
        ScoringCase{
            "To11TiedAtElevenGoesOn", kEvenHand, {kTo11, 11, 10, 10, 1}, {kTo11, 11, 11, 20, 2}, kContinueCaption},
        ScoringCase{"To11TwelveToElevenEnds",
                    withSweeps(kEvenHand, 1, 0),
                    {kTo11, 11, 10, 10, 1},
                    {kTo11, 12, 11, 20, 2},
                    kNewGameCaption},
        ScoringCase{"To11TenAllGoesOn", kEvenHand, {kTo11, 10, 9, 30, 2}, {kTo11, 10, 10, 40, 1}, kContinueCaption},
        ScoringCase{"To11ReachedInTheFirstHand",
                    withSweeps(kPlayerSweepsTheBoard, 7, 0),
                    {kTo11, 0, 0, 0, 2},
                    {kTo11, 11, 0, 10, 1},
                    kNewGameCaption},
        ScoringCase{
            "To21FirstHandGoesOn", kPlayerSweepsTheBoard, {kTo21, 0, 0, 0, 2}, {kTo21, 4, 0, 10, 1}, kContinueCaption},
        ScoringCase{
            "To21TiedAtTwentyOneGoesOn", kEvenHand, {kTo21, 21, 20, 50, 1}, {kTo21, 21, 21, 60, 2}, kContinueCaption},
        ScoringCase{"To21TwentyTwoToTwentyOneEnds",
                    withSweeps(kEvenHand, 1, 0),
                    {kTo21, 21, 20, 50, 1},
                    {kTo21, 22, 21, 60, 2},
                    kNewGameCaption},
        ScoringCase{
            "To21ComputerAheadEnds", kEvenHand, {kTo21, 20, 24, 50, 1}, {kTo21, 20, 25, 60, 2}, kNewGameCaption},
        // Each addition stands alone: one that would pass 255 is
        // not made, not even in part.
        ScoringCase{"TotalsStopAt255",
                    withSweeps(kPlayerSweepsTheBoard, 3, 2),
                    {kTo21, 253, 254, 100, 1},
                    {kTo21, 255, 254, 110, 2},
                    kNewGameCaption},
        ScoringCase{"SweepsThatWouldPass255AreNotAdded",
                    withSweeps(kEvenHand, 0, 2),
                    {kTo21, 0, 253, 100, 1},
                    {kTo21, 0, 254, 110, 2},
                    kNewGameCaption},
        ScoringCase{"RowOffsetStopsAt250", kEvenHand, {kTo11, 5, 5, 250, 1}, {kTo11, 5, 6, 250, 2}, kContinueCaption},
        ScoringCase{"RowOffsetReaches250", kEvenHand, {kTo11, 5, 5, 240, 1}, {kTo11, 5, 6, 250, 2}, kContinueCaption}),
    [](const auto& info) { return std::string(info.param.name); });

// The dealer flips between 1 and 2 after every hand. Changing tipopartita between hands does not
// reset it, so the third hand still goes from 2 to 1.
TEST(HandScoring, DealerAlternatesAcrossHandsAndMatches) {
    MatchState match{kSingleGame, 0, 0, 0, 2};
    scoreHand(kEvenHand, match);
    EXPECT_EQ(match.mazziere, 1);
    scoreHand(kEvenHand, match);
    EXPECT_EQ(match.mazziere, 2);
    match.tipopartita = kTo11;
    scoreHand(kEvenHand, match);
    EXPECT_EQ(match.mazziere, 1);
}

}  // namespace
}  // namespace zerla
