/*
 * Tests table.iniziamano(), which starts a hand, on a PlayTable fixture whose panelArea copies the
 * surface around the match panel. The panel test draws the expected panel itself with the same
 * surface calls on a cleared table, then compares the two copies pixel for pixel. For that reason
 * the game's copy must be taken before clearTable(). The other tests check which match settings
 * reset both totals, and that the per-hand counts are cleared and the turn lamps placed.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "PlayTable.h"
#include "shared/modZerla.h"

namespace {

struct HandDriver : PlayTable {
    // The part of the surface that the match panel covers, with a margin.
    QImage panelArea() const {
        const platform::Surface& s = table.surface();
        // The logical rectangle (680, 260) to (800, 360) is scaled to pixels on each axis. The
        // right corner steps back one pixel because QRect's two corner points are both inclusive.
        return s.image().copy(
            QRect(QPoint(static_cast<int>(680 * s.pixelsPerUnitX()), static_cast<int>(260 * s.pixelsPerUnitY())),
                  QPoint(static_cast<int>(800 * s.pixelsPerUnitX()) - 1, static_cast<int>(360 * s.pixelsPerUnitY()))));
    }
};

// The third hand of a match to 21 points, with the totals 7 and 12 and the centre (400, 300).
TEST_F(HandDriver, TheMatchPanelShowsTheHandAboutToBePlayedAndBothTotals) {
    modZerla::tipopartita = 2;
    modZerla::rigapunti = 20;
    modZerla::puntigiocatore = 7;
    modZerla::punticomputer = 12;
    table.iniziamano();
    const platform::Surface& s = table.surface();
    // With these settings both totals survive the start of the hand. The next test shows the other
    // settings setting them to 0.
    EXPECT_EQ(modZerla::puntigiocatore, 7);
    EXPECT_EQ(modZerla::punticomputer, 12);
    // The black box from (690, 270) to (795, 350), the yellow frame one unit inside it.
    EXPECT_EQ(s.pointColor(690, 270), 0);
    EXPECT_EQ(s.pointColor(795, 350), 0);
    // One unit outside the box on either side is still the table's green, so the box is exactly
    // 690 to 795 wide.
    EXPECT_EQ(s.pointColor(689, 300), kGreen);
    EXPECT_EQ(s.pointColor(796, 300), kGreen);
    for (auto [x, y] : {std::pair{691.0f, 300.0f}, {794.0f, 300.0f}, {740.0f, 271.0f}, {740.0f, 349.0f}}) {
        EXPECT_EQ(s.pointColor(x, y), 0xFFFF) << x << "," << y;
    }
    // This point is inside the frame and below the text, so it keeps the box's black.
    EXPECT_EQ(s.pointColor(692, 345), 0);
    EXPECT_EQ(s.foreColor(), 0xFFFFFF);

    // The text is exactly these lines, printed in white from these places.
    const QImage drawn = panelArea();
    clearTable();
    platform::Surface& blank = table.surface();
    // This is the same box, frame and colour as the game uses. Any difference in position, colour
    // or spacing of the text makes the two images unequal.
    blank.fillBox(690, 270, 795, 350, 0);
    blank.drawBox(691, 271, 794, 349, 0xFFFF);
    blank.setForeColor(0xFFFFFF);
    // currentX is set again before each line whose start differs from the line before it.
    blank.currentX = 695;
    blank.currentY = 275;
    blank.printLine(" 3^Game");
    blank.printLine("");
    blank.currentX = 695;
    blank.printLine("You   Computer");
    blank.currentX = 700;
    blank.printLine(" 7" + std::string(14, ' ') + " 12");
    EXPECT_TRUE(drawn == panelArea());
}

TEST_F(HandDriver, EveryHandButTheSecondAndLaterOfAPointsMatchStartsFromNothing) {
    struct Case {
        uint8_t tipopartita, rigapunti;
    };
    // Each of these pairs must reset both totals and draw no panel, leaving the panel's centre
    // green. The pair (2, 20) in the test above is the one that keeps them.
    for (const Case& c : {Case{0, 0}, Case{0, 20}, Case{1, 0}, Case{2, 0}}) {
        SCOPED_TRACE(std::to_string(c.tipopartita) + " " + std::to_string(c.rigapunti));
        clearTable();
        modZerla::tipopartita = c.tipopartita;
        modZerla::rigapunti = c.rigapunti;
        modZerla::puntigiocatore = 7;
        modZerla::punticomputer = 12;
        table.iniziamano();
        EXPECT_EQ(modZerla::puntigiocatore, 0);
        EXPECT_EQ(modZerla::punticomputer, 0);
        EXPECT_EQ(table.surface().pointColor(740, 300), kGreen);
    }
}

TEST_F(HandDriver, TheStartOfAHandClearsItsCountsAndPlacesTheTurnLamps) {
    table.presegiocatore.fill(1);
    table.manogiocata.fill(1);
    table.giocate = 4;
    modZerla::ncarte = 20;
    modZerla::ndenari = 5;
    modZerla::nzerle = {0, 2, 3};
    table.iniziamano();
    EXPECT_EQ(table.presegiocatore, (std::array<int16_t, 41>{}));
    EXPECT_EQ(table.manogiocata, (std::array<uint8_t, 4>{}));
    EXPECT_EQ(table.giocate, 0);
    EXPECT_EQ(modZerla::ncarte, 0);
    EXPECT_EQ(modZerla::ndenari, 0);
    EXPECT_EQ(modZerla::nzerle, (std::array<int16_t, 3>{}));
    // With H = 100: the player's lamps at (620, 518), the computer's at (620, 50).
    for (int16_t side = 0; side <= 1; ++side) {
        // Both lamps of a side share one place. The tops 518 and 50 assume the card height 100
        // that the fixture sets.
        for (const platform::PictureBox* lamp : {&table.Verde(side), &table.Rosso(side)}) {
            EXPECT_NEAR(lamp->left(), 620, 0.01);
            EXPECT_NEAR(lamp->top(), side == 0 ? 518 : 50, 0.01);
        }
    }
}

}  // namespace
