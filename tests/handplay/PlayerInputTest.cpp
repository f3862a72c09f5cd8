#include <gtest/gtest.h>

#include "PlayTable.h"
#include "hand/Phases.h"
#include "hand/TablePlaces.h"
#include "shared/modZerla.h"

namespace {

// The player's hand after the first deal, with W = 60 and H = 100: slot 1 at (304, 495), slot 2 at
// (370, 495), slot 3 at (436, 495).
struct PlayerInput : PlayTable {
    static constexpr std::array<int16_t, 3> kHand = {33, 8, 21};

    PlayerInput() {
        useSolidFaces();
        table.posmazzo = 7;
        for (int i = 0; i < 3; ++i) {
            modZerla::cartemazzo[5 + i] = kHand[i];
            table.disegnacarta(table.carta(kHand[i]), places::manoX(400, 60, i), 495, true);
        }
        lay(2, 1, 14);
        table.manogiocata.fill(0);
        table.cartagiocata = 0;
    }
};

TEST_F(PlayerInput, AClickStrictlyInsideAnUnplayedHandCardPlaysItWhateverTheButton) {
    struct Case {
        const char* what;
        float x, y;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int slot;  // 0: nothing is played
    };
    const Case cases[] = {
        {"slot 1", 305, 496, Qt::LeftButton, Qt::NoModifier, 1},
        {"slot 2, right button with Shift", 400, 545, Qt::RightButton, Qt::ShiftModifier, 2},
        {"slot 3, middle button with Ctrl and Alt", 495, 594, Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier,
         3},
        {"the left edge of slot 1", 304, 545, Qt::LeftButton, Qt::NoModifier, 0},
        {"the top edge of slot 2", 400, 495, Qt::LeftButton, Qt::NoModifier, 0},
        {"the gap between slots 2 and 3", 433, 545, Qt::LeftButton, Qt::NoModifier, 0},
        {"a table card", 300, 300, Qt::LeftButton, Qt::NoModifier, 0},
        {"a computer's card place", 400, 50, Qt::LeftButton, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.fase = hand::kFaseGioco;
        table.cartagiocata = 0;
        table.manogiocata.fill(0);
        table.Text2.setVisible(true);
        table.Text4.setVisible(true);
        click(c.x, c.y, c.button, c.modifiers);
        EXPECT_FALSE(table.Text2.visible());
        EXPECT_FALSE(table.Text4.visible());
        if (c.slot == 0) {
            EXPECT_EQ(table.cartagiocata, 0);
            continue;
        }
        const int16_t code = kHand[c.slot - 1];
        EXPECT_EQ(table.cartagiocata, code);
        EXPECT_EQ(table.valoregiocata, code % 10 == 0 ? 10 : code % 10);
        EXPECT_EQ(table.manogiocata[c.slot], 1);
        // Gone from the hand, shown and recorded at the played-card spot (578, 250).
        EXPECT_EQ(colourInside(places::manoX(400, 60, c.slot - 1), 495), kGreen);
        EXPECT_EQ(colourInside(578, 250), faceColour(code));
        EXPECT_FLOAT_EQ(table.carta(code).left(), 578);
        EXPECT_FLOAT_EQ(table.carta(code).top(), 250);
        // Drawn back for the next case.
        table.disegnacarta(table.carta(code), places::manoX(400, 60, c.slot - 1), 495, true);
    }
}

TEST_F(PlayerInput, ATurnPlaysOneCardAndASlotPlaysOncePerDeal) {
    table.fase = hand::kFaseGioco;
    click(305, 545);
    click(400, 545);  // handled before the turn looked at the first card
    EXPECT_EQ(table.cartagiocata, kHand[0]);
    EXPECT_EQ(table.manogiocata[2], 0);
    EXPECT_EQ(colourInside(370, 495), faceColour(kHand[1]));

    // The next turn: the slot already played shows the bare table and plays nothing.
    table.cartagiocata = 0;
    click(305, 545);
    EXPECT_EQ(table.cartagiocata, 0);
}

TEST_F(PlayerInput, MarkingTogglesATableCardWithItsFrameAndNothingElse) {
    table.fase = hand::kFaseSelezione;
    const platform::PictureBox& four = table.carta(14);
    click(300, 300);
    EXPECT_EQ(four.tag, "SEL");
    EXPECT_TRUE(framed(four));
    click(four.left() + 3, four.top() + 50);  // on the frame itself
    EXPECT_EQ(four.tag, "");
    EXPECT_FALSE(framed(four));
    for (auto [x, y] : {std::pair{400.0f, 545.0f}, {150.0f, 300.0f}, {300.0f, 50.0f}}) {
        click(x, y);  // a hand card, left of the grid, the computer's row
    }
    EXPECT_EQ(table.cartesegnate(), std::vector<int16_t>{});
    table.fase = "";
    click(300, 300);
    EXPECT_EQ(four.tag, "");
}

// With cards wider than 84 units the played card lies over the share of grid column 4: a click on
// it must mark nothing, whether that cell is empty or holds a card.
TEST_F(PlayerInput, AClickOnThePlayedCardOverACellsShareMarksNothing) {
    setCardSize(90, 100);
    clearTable();
    playToSpot(17, 1);
    table.fase = hand::kFaseSelezione;
    click(585, 300);  // row 2, column 4: an empty cell
    EXPECT_EQ(table.cartesegnate(), std::vector<int16_t>{});
    lay(2, 4, 14);
    playToSpot(17, 1);
    click(593, 300);  // beyond the 4's right edge at 589, still in its share
    EXPECT_EQ(table.carta(14).tag, "");
    click(560, 300);
    EXPECT_EQ(table.carta(14).tag, "SEL");
}

}  // namespace
