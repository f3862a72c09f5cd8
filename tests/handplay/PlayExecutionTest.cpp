#include <gtest/gtest.h>

#include "PlayTable.h"
#include "hand/TablePlaces.h"
#include "shared/Pacing.h"
#include "shared/modZerla.h"

namespace {

struct PlayExecution : PlayTable {
    PlayExecution() { useSolidFaces(); }

    // A card of the take list, marked on the table as the capture search or the player leaves it.
    void list(int j, int16_t code, bool taken) {
        const platform::PictureBox& holder = table.carta(code);
        table.prese[j] = taken ? code : 0;
        table.presex[j] = places::arrotonda(holder.left());
        table.presey[j] = places::arrotonda(holder.top());
        if (taken) {
            table.cornicerossa(holder);
            table.carta(code).tag = "SEL";
        }
    }
};

// The computer's 7 takes the 5 and the 2 of a table where the 3 between them in grid order is no
// part of it: the take list (5, 0, 12) with a hole.
TEST_F(PlayExecution, ATakeWithAHoleFansSlidesAndPilesTheTakenCards) {
    const int16_t five = 5, hole = 23, two = 12, seven = 17;
    lay(1, 1, five);
    lay(1, 3, hole);
    lay(2, 2, two);
    playToSpot(seven, 2);
    list(1, five, true);
    list(2, hole, false);
    list(3, two, true);
    table.numprese = 3;
    table.posmazzo = 10;
    table.giocate = 2;
    const float x = 578, y = 250;  // the played-card spot with W = 60, H = 100

    struct Seen {
        platform::Color top, second, justAbove, played, spot, pile;
        bool led;
    };
    std::vector<Seen> seen;
    onPause = [&](int32_t) {
        seen.push_back({colourInside(x, y - 90), colourInside(x, y - 30), table.surface().pointColor(x + 30, y - 5),
                        table.surface().pointColor(x + 30, y + 85), colourInside(x, y + 2), colourInside(100, 5),
                        table.Led.visible()});
    };
    table.muovicarte();

    // Three fan pauses, the hole's too, then 2, 1, 2 and 2 units: 10 units and the slide.
    EXPECT_EQ(unitPauses(), (std::vector<int32_t>{325, 325, 325, 650, 325, 650, 650}));
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), pacing::kPassoScorrimentoMs), 1);
    ASSERT_EQ(seen.size(), pauses.size());
    // Once fanned: the 2 at 0.9 H above the played card, the 5 at 0.3 H, a gap for the hole
    // between; the played card shows below the 5, and both table places are bare.
    EXPECT_FLOAT_EQ(table.carta(two).left(), x);
    EXPECT_FLOAT_EQ(table.carta(two).top(), y - 90);
    EXPECT_FLOAT_EQ(table.carta(five).top(), y - 30);
    const Seen& fanned = seen[3];
    EXPECT_EQ(fanned.top, faceColour(two));
    EXPECT_EQ(fanned.second, faceColour(five));
    EXPECT_EQ(fanned.played, faceColour(seven));
    EXPECT_EQ(colourInside(places::cellaX(table.tavoloX, 60, 1), places::cellaY(table.tavoloY, 100, 1)), kGreen);
    // After the slide the 2 lies on the played card, and the fan above it is wiped; then the back,
    // then the pile on the computer's row with the light beside it.
    const Seen& slid = seen[5];
    EXPECT_EQ(slid.spot, faceColour(two));
    EXPECT_EQ(slid.top, kGreen);
    EXPECT_EQ(slid.justAbove, kGreen);
    EXPECT_EQ(seen[6].spot, kBackColour);
    EXPECT_EQ(seen[7].pile, kBackColour);
    EXPECT_TRUE(seen[7].led);
    EXPECT_FALSE(table.Led.visible());
    EXPECT_EQ(colourInside(x, y), kGreen);

    // Both marked cards left the grid, the 3 stays unmarked; nothing is recorded for the player.
    EXPECT_EQ(table.tavolo(1, 1), 0);
    EXPECT_EQ(table.tavolo(2, 2), 0);
    EXPECT_EQ(table.tavolo(1, 3), hole);
    EXPECT_EQ(table.cartesegnate(), std::vector<int16_t>{});
    EXPECT_EQ(table.postiliberi, 11);
    EXPECT_EQ(table.ultimapresa, 2);
    EXPECT_EQ(table.numprese, 0);
    EXPECT_EQ(table.prese, (std::array<int16_t, 13>{}));
    EXPECT_EQ(std::count(table.presegiocatore.begin(), table.presegiocatore.end(), 1), 0);
    EXPECT_EQ(colourInside(table.carta(hole)), faceColour(hole));
}

// A take that empties the table is a sweep, shown face up beside the taker's pile, 25 units further
// from its row for each sweep before it in the hand; the hand's 36th play never is one.
TEST_F(PlayExecution, ATakeThatEmptiesTheTableCountsASweepExceptOnTheLastPlay) {
    struct Case {
        int16_t side;
        int16_t sweepsBefore;
        int16_t posmazzo, giocate;
        float cardTop;  // where the sweep card shows; 0 for none
    };
    const Case cases[] = {
        {1, 0, 10, 1, 495}, {1, 1, 10, 1, 470}, {2, 0, 13, 2, 5}, {2, 1, 13, 2, 30}, {1, 0, 22, 6, 0}, {2, 2, 22, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side) + ", sweeps before " + std::to_string(c.sweepsBefore) +
                     ", posmazzo + giocate " + std::to_string(c.posmazzo + c.giocate));
        clearTable();
        table.presegiocatore.fill(0);
        modZerla::nzerle = {0, c.sweepsBefore, c.sweepsBefore};
        lay(2, 3, 4);
        playToSpot(14, c.side);
        list(1, 4, true);
        table.numprese = 1;
        table.posmazzo = c.posmazzo;
        table.giocate = c.giocate;
        pauses.clear();
        table.muovicarte();

        // One fan pause, then 2, 1, 2 and 2 units: 8 units and a slide of 0.3 H.
        EXPECT_EQ(unitPauses(), (std::vector<int32_t>{325, 650, 325, 650, 650}));
        EXPECT_EQ(table.postiliberi, 12);
        EXPECT_EQ(table.ultimapresa, c.side);
        EXPECT_EQ(table.presegiocatore[4] + table.presegiocatore[14], c.side == 1 ? 2 : 0);
        const bool sweep = c.cardTop != 0;
        EXPECT_EQ(modZerla::nzerle[c.side], c.sweepsBefore + (sweep ? 1 : 0));
        const float pileRow = static_cast<float>(table.mucchioY[c.side]);
        EXPECT_EQ(colourInside(160, sweep ? c.cardTop : pileRow), sweep ? faceColour(14) : kGreen);
        // The sweep card is a painting: its holder keeps the played card's place.
        EXPECT_FLOAT_EQ(table.carta(14).left(), 578);
    }
}

// Twelve cards over ten ranks always hold a rank twice: the first such card in grid order steps
// aside below the played-card spot, the laid card takes its cell, and the card comes back into the
// first cell a take frees.
TEST_F(PlayExecution, ACardLaidOnAFullGridTakesTheCellOfADoubledRank) {
    const std::vector<int16_t> grid = {1, 2, 3, 4, 5, 6, 16, 8, 9, 10, 15, 40};  // the 6s and the 5s doubled
    for (std::size_t i = 0; i < grid.size(); ++i)
        lay(static_cast<int>(i / 4) + 1, static_cast<int>(i % 4) + 1, grid[i]);
    playToSpot(17, 1);
    table.numprese = 0;
    table.muovicarte();
    EXPECT_EQ(table.tavolo(2, 1), 17) << "the 5 in (2, 1) is the first card whose rank lies twice";
    EXPECT_EQ(table.carteinattesa, std::vector<int16_t>{5});
    const float waitingX = places::postogiocataX(table.centroX), waitingY = places::cellaY(table.tavoloY, 100, 3);
    EXPECT_FLOAT_EQ(table.carta(5).left(), waitingX);
    EXPECT_FLOAT_EQ(table.carta(5).top(), waitingY);
    EXPECT_EQ(colourInside(waitingX, waitingY), faceColour(5));
    EXPECT_EQ(colourInside(table.carta(17)), faceColour(17));
    EXPECT_EQ(colourInside(waitingX, 250), kGreen) << "the played-card spot is cleared";
    EXPECT_EQ(table.postiliberi, 0);

    // The computer takes the 9 with its 9: the 5 moves into the 9's cell.
    playToSpot(39, 2);
    list(1, 9, true);
    table.numprese = 1;
    table.muovicarte();
    EXPECT_EQ(table.tavolo(3, 1), 5);
    EXPECT_TRUE(table.carteinattesa.empty());
    EXPECT_EQ(colourInside(table.carta(5)), faceColour(5));
    EXPECT_EQ(colourInside(waitingX, waitingY), kGreen);
    EXPECT_EQ(table.postiliberi, 0);
}

}  // namespace
