#include <QApplication>

#include "ScoreWindowFixture.h"

namespace {

TEST_F(ScoreWindowTest, ContinueShowsTheTableAndLeavesTheSheetAsItIs) {
    modZerla::tipopartita = 1;
    endHand(kPlayerTakesAll);
    ASSERT_EQ(score.Command1.caption(), "CONTINUE");
    const std::vector<std::string> before = describeSheet(score);

    clickFirstButton();

    EXPECT_EQ(describeSheet(score), before);
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.activations, 1);
}

TEST_F(ScoreWindowTest, NewGameEmptiesTheSheetThenTheNextMatchStartsAtTheFirstRow) {
    modZerla::tipopartita = 1;
    endHand(kPlayerTakesAll);
    clickFirstButton();
    endHand(kPlayerTakesAll);
    clickFirstButton();
    endHand(kPlayerTakesAll);
    ASSERT_EQ(score.Command1.caption(), "NEW GAME");  // 12 to 0 after three hands
    ASSERT_EQ(score.LBLdat.upperBound(), 42);

    clickFirstButton();

    EXPECT_EQ(score.LBLdat.count(), 3);
    EXPECT_EQ(score.LBLdat.upperBound(), 2);
    for (platform::Control* c : score.controls()) {
        EXPECT_FALSE(c->visible()) << c->name() << '(' << c->index() << ')';
    }
    EXPECT_EQ(score.surface().backColor(), 0x8080);
    for (float x : {1.0f, 400.0f, 799.0f}) {
        for (float y : {1.0f, 300.0f, 599.0f}) EXPECT_EQ(score.surface().pointColor(x, y), 0x8080);
    }
    EXPECT_EQ(modZerla::puntigiocatore, 0);
    EXPECT_EQ(modZerla::punticomputer, 0);
    EXPECT_EQ(modZerla::rigapunti, 0);
    EXPECT_EQ(table.activations, 3);  // two hands went on, then the new game

    endHand(kEvenWithSweeps);
    EXPECT_EQ(score.LBLdat.upperBound(), 22);
    EXPECT_NEAR(score.LBLdat(13).top(), 91, 0.01);
    EXPECT_TRUE(score.LBLdat(3).visible());
    EXPECT_EQ(score.lblTot(0).caption(), " 1");
    EXPECT_EQ(score.lblTot(1).caption(), " 3");
    EXPECT_TRUE(score.Command1.visible());
}

TEST_F(ScoreWindowTest, TheFirstButtonHandsBackOncePerScoredHand) {
    endHand(kPlayerTakesAll);
    ASSERT_EQ(score.Command1.caption(), "NEW GAME");
    const std::vector<std::string> scored = describeSheet(score);

    // The user brought the score window to the front while a hand is on the table.
    modZerla::manoincorso = true;
    clickFirstButton();
    EXPECT_EQ(describeSheet(score), scored);
    EXPECT_EQ(table.activations, 0);

    modZerla::manoincorso = false;
    clickFirstButton();
    clickFirstButton();  // a second click before the table has started its hand
    EXPECT_EQ(table.activations, 1);
}

// The player came to the score window during a hand and presses its first button: the hand goes on where it is,
// on the table brought back to the front.
TEST_F(ScoreWindowTest, TheFirstButtonDuringAHandBringsTheTableBackToTheFront) {
    endHand(kPlayerTakesAll);
    clickFirstButton();
    ASSERT_EQ(table.activations, 1);
    modZerla::manoincorso = true;
    score.activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &score);
    const std::vector<std::string> scored = describeSheet(score);

    clickFirstButton();

    EXPECT_EQ(QApplication::activeWindow(), &table);
    EXPECT_EQ(table.activations, 1);
    EXPECT_EQ(describeSheet(score), scored);
}

}  // namespace
