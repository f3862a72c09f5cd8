#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score/rules/HandScoring.h"
#include "score/rules/ScoreRow.h"
#include "shared/modZerla.h"
#include "shared/rules/NumberText.h"
#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"

namespace {

// One hand as the score sheet received it, and what the sheet made of it.
struct Hand {
    int tipo = 0, dealer = 0, rigapunti = 0;
    int ncarte = 0, ndenari = 0, zerle[3] = {}, settebello = 0, vincesettanta = 0;
    int totals[2] = {};
    std::string caption, totalTexts[2], cells[10];
};

// The points of a hand, counted here from the tally alone.
void handPoints(const Hand& h, int& player, int& computer) {
    player = (h.ncarte > 20) + (h.ndenari > 5) + (h.settebello != 0) + (h.vincesettanta == 1) + h.zerle[1];
    computer = (h.ncarte < 20) + (h.ndenari < 5) + (h.settebello == 0) + (h.vincesettanta == 2) + h.zerle[2];
}

// A player who sits down and plays a single game, then a match to 11 points, then a match to 21, by clicking the
// chooser, the cards and the score window's buttons, as the game's windows offer them.
class Matches : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Matches, ASingleGameThenMatchesToElevenAndTwentyOneEndWhenTheRulesSay) {
    GameRoom room(GetParam());
    ScriptedPlayer player(room);
    std::vector<Hand> hands;
    std::vector<size_t> choosersAt;  // hands played before each chooser
    int matchesOver = 0;

    player.choices = {0, 1, 2};
    player.atChooser = [&] { choosersAt.push_back(hands.size()); };
    room.score.beforeScoring = [&] {
        Hand h;
        h.tipo = modZerla::tipopartita;
        h.dealer = modZerla::mazziere;
        h.rigapunti = modZerla::rigapunti;
        h.ncarte = modZerla::ncarte;
        h.ndenari = modZerla::ndenari;
        h.zerle[1] = modZerla::nzerle[1];
        h.zerle[2] = modZerla::nzerle[2];
        h.settebello = modZerla::settebello;
        h.vincesettanta = modZerla::vincesettanta;
        hands.push_back(h);
    };
    player.afterHand = [&] {
        Hand& h = hands.back();
        h.totals[0] = modZerla::puntigiocatore;
        h.totals[1] = modZerla::punticomputer;
        h.caption = room.score.Command1.caption();
        for (int i = 0; i < 2; ++i) h.totalTexts[i] = room.score.lblTot(i).caption();
        for (int i = 0; i < 10; ++i) h.cells[i] = room.score.LBLdat(h.rigapunti + 13 + i).caption();
        if (h.caption == zerla::kNewGameCaption) ++matchesOver;
        return matchesOver < 3;
    };
    room.start();
    ASSERT_TRUE(room.runUntil([&] { return player.done(); }, std::chrono::seconds(600)));

    // The chooser comes at start-up and after each "NEW GAME", never after "CONTINUE".
    ASSERT_EQ(choosersAt.size(), 3u);
    EXPECT_EQ(choosersAt[0], 0u);

    const int targets[] = {0, 11, 21};
    int expected[2] = {};
    int match = 0;
    for (size_t k = 0; k < hands.size(); ++k) {
        SCOPED_TRACE("hand " + std::to_string(k + 1));
        const Hand& h = hands[k];
        ASSERT_LT(match, 3);
        EXPECT_EQ(h.tipo, match);
        if (k > 0) {
            EXPECT_NE(h.dealer, hands[k - 1].dealer);
        }
        EXPECT_TRUE(h.dealer == 1 || h.dealer == 2);
        ASSERT_GE(h.ncarte, 0);
        ASSERT_LE(h.ncarte, 40);

        int player = 0, computer = 0;
        handPoints(h, player, computer);
        expected[0] += player;
        expected[1] += computer;
        EXPECT_EQ(h.totals[0], expected[0]);
        EXPECT_EQ(h.totals[1], expected[1]);
        EXPECT_EQ(h.totalTexts[0], zerla::numberText(expected[0]));
        EXPECT_EQ(h.totalTexts[1], zerla::numberText(expected[1]));
        // The hand's row: cards, Denari, and sweeps of each side.
        EXPECT_EQ(h.cells[0], zerla::numberText(h.ncarte));
        EXPECT_EQ(h.cells[1], zerla::numberText(h.ndenari));
        EXPECT_EQ(h.cells[3], h.settebello != 0 ? zerla::kYes : zerla::kNo);
        EXPECT_EQ(h.cells[4], zerla::numberText(h.zerle[1]));
        EXPECT_EQ(h.cells[5], zerla::numberText(40 - h.ncarte));
        EXPECT_EQ(h.cells[6], zerla::numberText(10 - h.ndenari));
        EXPECT_EQ(h.cells[8], h.settebello == 0 ? zerla::kYes : zerla::kNo);
        EXPECT_EQ(h.cells[9], zerla::numberText(h.zerle[2]));

        const int target = targets[match];
        const bool over =
            match == 0 || ((expected[0] >= target || expected[1] >= target) && expected[0] != expected[1]);
        EXPECT_EQ(h.caption, over ? zerla::kNewGameCaption : zerla::kContinueCaption);
        if (over) {
            ++match;
            expected[0] = expected[1] = 0;
            if (match < 3) {
                EXPECT_EQ(choosersAt[match], k + 1);
            }
        }
    }
    EXPECT_EQ(match, 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Matches, ::testing::Values(1, 2));

}  // namespace
