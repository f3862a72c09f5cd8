/*
 * Checks where the score sheet places each hand's row and its totals. Each scored hand writes ten
 * LBLdat cells: five for the player from left 20 and five for the computer from left 432, each 70
 * apart. Row n has the top 91 + 20(n-1), and the two lblTot totals sit 16 below the last row.
 * Parameterised cases set the match type and the running points before one hand, then check
 * totals, red marking, the Command1 caption and the row's top. The last test checks that only the
 * showing at a hand's end scores it.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QEvent>

#include "ScoreWindowFixture.h"
#include "support/MousePress.h"

namespace {

// Allowed error for placements in the sheet's float units.
constexpr float kTolerance = 0.01f;

// Checks one cell's place, fixed 67.8 by 15 size, text, 0x80 colour and visibility; if the element
// does not exist, the ASSERT ends this helper before the cell is read.
void expectCell(ScoreProbe& score, int16_t element, float left, float top, const std::string& text) {
    SCOPED_TRACE("LBLdat(" + std::to_string(element) + ")");
    ASSERT_TRUE(score.LBLdat.exists(element));
    const platform::Label& cell = score.LBLdat(element);
    EXPECT_NEAR(cell.left(), left, kTolerance);
    EXPECT_NEAR(cell.top(), top, kTolerance);
    EXPECT_NEAR(cell.width(), 67.8f, kTolerance);
    EXPECT_NEAR(cell.height(), 15.0f, kTolerance);
    EXPECT_EQ(cell.caption(), text);
    EXPECT_EQ(cell.foreColor(), 0x80);
    EXPECT_TRUE(cell.visible());
}

TEST_F(ScoreWindowTest, TheThirdHandOfAPointsMatchWritesItsRowUnderTheOthers) {
    modZerla::tipopartita = 1;
    endHand(kPlayerTakesAll);
    clickFirstButton();
    endHand(kEvenWithSweeps);
    clickFirstButton();
    endHand(kComputerTakesAll);

    // kComputerTakesAll's row: the player's cell c is element 33+c at left 20+70c and the
    // computer's is 38+c at 432+70c, both at top 131; for c=4 that is element 37 at 300 and
    // element 42 at 712.
    const std::vector<std::string> player = {" 15", " 3", "NO", "NO", " 0"};
    const std::vector<std::string> computer = {" 25", " 7", "YES", "YES", " 1"};
    for (int16_t c = 0; c < 5; ++c) {
        expectCell(score, 33 + c, 20 + 70 * c, 131, player[c]);
        expectCell(score, 38 + c, 432 + 70 * c, 131, computer[c]);
    }
    EXPECT_EQ(score.LBLdat.upperBound(), 42);
    // Earlier rows stay in place: element 13 opens row one at 91 and element 32 closes row two at
    // 711 wide of 20, i.e. left 712, top 111.
    expectCell(score, 13, 20, 91, " 21");
    expectCell(score, 32, 712, 111, " 2");
    // Elements 3 to 12 form the row at top 75 above the hands, "Carte" first and "Zerle" last.
    expectCell(score, 3, 20, 75, "Carte");
    expectCell(score, 12, 712, 75, "Zerle");

    // The totals' top is the third row's 131 plus 16.
    EXPECT_EQ(score.ytotali, 147);
    for (int16_t side = 0; side <= 1; ++side) {
        EXPECT_NEAR(score.lblTot(side).left(), side == 0 ? 20 : 432, kTolerance);
        EXPECT_NEAR(score.lblTot(side).top(), 147, kTolerance);
        EXPECT_NEAR(score.lblTot(side).width(), 348, kTolerance);
        EXPECT_TRUE(score.lblTot(side).visible());
    }
    // 4 + 1 + 0 against 0 + 3 + 5.
    EXPECT_EQ(score.lblTot(0).caption(), " 5");
    EXPECT_EQ(score.lblTot(1).caption(), " 8");
    EXPECT_EQ(score.lblTot(0).foreColor(), 0x80);
    // In every case here the higher total is shown in 0xFF and the other in 0x80; the computer
    // leads 8 to 5.
    EXPECT_EQ(score.lblTot(1).foreColor(), 0xFF);
    EXPECT_EQ(score.Command1.caption(), "CONTINUE");
    // Each scored hand advances rigapunti by 10: three hands give 30.
    EXPECT_EQ(modZerla::rigapunti, 30);
    EXPECT_EQ(modZerla::mazziere, 1);  // 2, then 1, 2, 1
    EXPECT_EQ(score.LBLdat(1).caption(), "Player");
    EXPECT_EQ(score.LBLdat(2).caption(), "Computer");
}

// The title bar keeps 20, 5, 760 by 40 in the sheet's units at both window sizes, so its place
// does not follow the window's pixel size.
TEST_F(ScoreWindowTest, TheTitleBarSpansTheFrameAfterEveryResize) {
    endHand(kPlayerTakesAll);
    for (QSize size : {QSize(900, 700), QSize(1200, 640)}) {
        score.showNormal();
        score.resize(size);
        settle();
        EXPECT_NEAR(score.LBLtit.left(), 20, kTolerance);
        EXPECT_NEAR(score.LBLtit.top(), 5, kTolerance);
        EXPECT_NEAR(score.LBLtit.width(), 760, kTolerance);
        EXPECT_NEAR(score.LBLtit.height(), 40, kTolerance);
    }
}

// The match state preset before one hand and what the sheet must show after it.
struct MatchCase {
    const char* name;
    uint8_t tipopartita;
    uint8_t puntigiocatore, punticomputer, rigapunti;
    Tally hand;
    const char* totaleGiocatore;
    const char* totaleComputer;
    int rosso;  // the total shown red: 0 the player's, 1 the computer's, -1 neither
    const char* caption;
    float rowTop;
};

// ElevenReachedAhead: 8 + 4 = 12 against 10 reaches 11 in front, so "NEW GAME" with the player
// red; its row top is 91 + 2 × 40 = 171. ElevenEachGoesOn ends 11 to 11: neither total red,
// "CONTINUE". SingleGameStartsFromZero ignores the preset 9 to 9 and shows 4 to 0.
const MatchCase kMatchCases[] = {
    {"SingleGameStartsFromZero", 0, 9, 9, 0, kPlayerTakesAll, " 4", " 0", 0, "NEW GAME", 91},
    {"ElevenReachedAhead", 1, 8, 10, 40, kPlayerTakesAll, " 12", " 10", 0, "NEW GAME", 171},
    {"ElevenEachGoesOn", 1, 10, 8, 20, kEvenWithSweeps, " 11", " 11", -1, "CONTINUE", 131},
    {"TwentyOneReachedAhead", 2, 20, 19, 10, kEvenWithSweeps, " 21", " 22", 1, "NEW GAME", 111},
    {"TwentyOneNotReached", 2, 3, 15, 10, kComputerTakesAll, " 3", " 20", 1, "CONTINUE", 111},
};

// gtest calls this to name a failing case, instead of dumping the struct's bytes.
void PrintTo(const MatchCase& m, std::ostream* os) { *os << m.name; }

class MatchEndTest : public ScoreWindowTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchEndTest, ShowsTheTotalsAndTheCaptionOfTheMatchState) {
    const MatchCase& m = GetParam();
    modZerla::tipopartita = m.tipopartita;
    modZerla::puntigiocatore = m.puntigiocatore;
    modZerla::punticomputer = m.punticomputer;
    modZerla::rigapunti = m.rigapunti;
    endHand(m.hand);

    EXPECT_EQ(score.lblTot(0).caption(), m.totaleGiocatore);
    EXPECT_EQ(score.lblTot(1).caption(), m.totaleComputer);
    EXPECT_EQ(score.lblTot(0).foreColor(), m.rosso == 0 ? 0xFF : 0x80);
    EXPECT_EQ(score.lblTot(1).foreColor(), m.rosso == 1 ? 0xFF : 0x80);
    EXPECT_EQ(score.Command1.caption(), m.caption);
    // The last element is the new row's final cell; its top is 91 + 2 × the preset rigapunti, e.g.
    // 20 gives 131.
    EXPECT_NEAR(score.LBLdat(score.LBLdat.upperBound()).top(), m.rowTop, kTolerance);
    EXPECT_NEAR(score.lblTot(0).top(), m.rowTop + 16, kTolerance);
    // Match type 0 leaves rigapunti at 0; the others move it on by one row of 10.
    EXPECT_EQ(modZerla::rigapunti, m.tipopartita == 0 ? 0 : m.rigapunti + 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchEndTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After one scored hand, showing the window again, activating it and clicking its surface must
// leave the snapshot, the player's 4 points and rigapunti 10 as they were.
TEST_F(ScoreWindowTest, OnlyTheShowingAtTheEndOfAHandScoresIt) {
    modZerla::tipopartita = 2;
    endHand(kPlayerTakesAll);
    const std::vector<std::string> scored = describeSheet(score);

    // The program showing it again, the desktop moving focus to it, and a click on it: none is a
    // new hand.
    score.showModeless();
    settle();
    // The activation event is sent directly, so the window gets it whether or not the desktop
    // moves focus to it.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&score, &activate);
    pressMouse(score.surface(), QPointF(200, 400));
    settle();

    EXPECT_EQ(describeSheet(score), scored);
    EXPECT_EQ(modZerla::puntigiocatore, 4);
    EXPECT_EQ(modZerla::rigapunti, 10);
}

}  // namespace
