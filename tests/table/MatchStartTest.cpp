/*
 * Tests the table's first activation: the chooser laid out over a wiped table, the first hand
 * drawn at the card size from the settings file, and the screen-width check. A ScriptedPlayer
 * answers each wait of the game through callbacks, which copy what they see into plain structs
 * that the tests check after the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "hand/HandLook.h"
#include "platform/MessageBox.h"
#include "shared/modZerla.h"
#include "support/DeviceProbe.h"
#include "support/GameFolder.h"
#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"

namespace {

struct Place {
    float left, top;
};

Place placeOf(const platform::Control& c) { return {c.left(), c.top()}; }
// Gives the horizontal centre, used to check that a control is centred on 400.
float middleOf(const platform::Control& c) { return c.left() + c.width() / 2; }

// What the first activation has laid out when the chooser waits for "GO".
struct ChooserSeen {
    std::vector<int32_t> pauses;
    bool handUnderway = false;
    uint8_t totals[2] = {};
    Place options[3], go, shape, lamps[4], panels[3];
    float middles[5] = {};
    // Each flag starts opposite to what the test expects, so a snapshot that was never taken
    // fails.
    bool shown[5] = {}, deckShown = true, bannerShown = true;
    bool tagsCleared = false;
    // Starts at -1, which matches none of the expected colours.
    platform::Color panel = -1, outline = -1, wipe = -1;
};

// What the activation has set for the hand by the player's first turn.
struct HandSeen {
    float w = 0, h = 0, faceW = 0, faceH = 0, tavoloX = 0, tavoloY = 0;
    bool chooserShown = true;
};

// A stretch of the window moves a control by a fraction of a unit at most.
constexpr float kGrain = 0.5f;

void expectAt(const Place& p, float left, float top) {
    EXPECT_NEAR(p.left, left, kGrain);
    EXPECT_NEAR(p.top, top, kGrain);
}

TEST(FirstActivation, LaysOutTheTableShowsTheChooserThenPlaysAHandAtTheCardSize) {
    GameRoom room;
    ScriptedPlayer player(room);
    TableProbe& t = room.table;
    ChooserSeen c;
    HandSeen h;
    // Leftovers set before the start: the chooser must find this tag cleared and both totals back
    // at zero.
    t.carta(5).tag = hand::kSegno;  // as a hand could have left it
    modZerla::puntigiocatore = 7;
    modZerla::punticomputer = 12;

    player.choices = {0};
    player.atChooser = [&] {
        // Copied when the chooser waits, so pauses that come later in the hand are not counted.
        c.pauses = room.pauses;
        c.handUnderway = modZerla::manoincorso;
        c.totals[0] = modZerla::puntigiocatore;
        c.totals[1] = modZerla::punticomputer;
        for (int i = 0; i < 3; ++i) {
            c.options[i] = placeOf(t.Option1(i));
            c.middles[i] = middleOf(t.Option1(i));
            c.shown[i] = t.Option1(i).visible();
            c.panels[i] = placeOf(i == 0 ? t.Text2 : i == 1 ? t.Text3 : t.Text4);
        }
        c.go = placeOf(t.GO);
        c.middles[3] = middleOf(t.GO);
        c.shown[3] = t.GO.visible();
        c.shape = placeOf(t.Shape1);
        c.middles[4] = middleOf(t.Shape1);
        c.shown[4] = t.Shape1.visible();
        int i = 0;
        for (platform::PictureBox* lamp : {&t.Verde(0), &t.Verde(1), &t.Rosso(0), &t.Rosso(1)}) {
            c.lamps[i++] = placeOf(*lamp);
        }
        c.deckShown = t.Mazzo.visible();
        c.bannerShown = t.testo.visible();
        c.tagsCleared = true;
        // Cards are numbered 1 to 40; any tag left on one makes the flag false.
        for (int16_t n = 1; n <= 40; ++n) c.tagsCleared = c.tagsCleared && t.carta(n).tag.empty();
        // Samples three points of the surface: the panel is expected red, the outline black, and
        // the wiped table in its own colour.
        c.panel = t.surface().pointColor(205, 55);
        c.outline = t.surface().pointColor(198, 300);
        c.wipe = t.surface().pointColor(100, 100);
        // Of two clicks, the last counts: the player's own choice of a single game follows this one.
        t.Option1(2).click();
    };
    player.atTurn = [&] {
        // Records only the first turn; later turns find h.w already set.
        if (h.w != 0) return;
        h = {t.larghezzacarta,
             t.altezzacarta,
             t.carta(1).width(),
             t.carta(1).height(),
             t.tavoloX,
             t.tavoloY,
             t.GO.visible() || t.Option1(0).visible() || t.Shape1.visible()};
    };
    // Returning false ends play after the first hand, which the score window then counts once.
    player.afterHand = [] { return false; };
    room.start();
    ASSERT_TRUE(room.runUntil([&] { return player.done(); }));

    EXPECT_EQ(c.pauses, std::vector<int32_t>{650});  // 2 units at "Middle"
    EXPECT_TRUE(c.handUnderway);
    EXPECT_EQ(c.totals[0], 0);
    EXPECT_EQ(c.totals[1], 0);
    EXPECT_EQ(t.centroX, 400);
    EXPECT_EQ(t.centroY, 300);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(c.options[i].top, 100 + 30 * i, kGrain);
        EXPECT_NEAR(c.middles[i], 400, kGrain);
        expectAt(c.panels[i], 5, 0);
    }
    EXPECT_NEAR(c.go.top, 300, kGrain);
    EXPECT_NEAR(c.middles[3], 400, kGrain);
    EXPECT_NEAR(c.shape.top, 90, kGrain);
    EXPECT_NEAR(c.middles[4], 400, kGrain);
    for (bool shown : c.shown) EXPECT_TRUE(shown);
    // All four lamps are expected at the frame's corner, (800, 600).
    for (const Place& lamp : c.lamps) expectAt(lamp, 800, 600);
    EXPECT_FALSE(c.deckShown);
    EXPECT_FALSE(c.bannerShown);
    EXPECT_TRUE(c.tagsCleared);
    EXPECT_EQ(c.panel, 0xFF0000);
    EXPECT_EQ(c.outline, 0);
    EXPECT_EQ(c.wipe, 0xF5AAA0);

    EXPECT_EQ(modZerla::tipopartita, 0);
    // The card size on the table is 0.6 of the face picture's size, and the table's corner follows
    // from it. With a face 100 units wide, w is 60 and tavoloX is 400 - 120 - 9 = 271.
    EXPECT_FLOAT_EQ(h.w, 0.6f * h.faceW);
    EXPECT_FLOAT_EQ(h.h, 0.6f * h.faceH);
    EXPECT_FLOAT_EQ(h.tavoloX, 400 - 2 * h.w - 9);
    EXPECT_FLOAT_EQ(h.tavoloY, 300 - 1.5f * h.h - 6);
    EXPECT_FALSE(h.chooserShown);
    EXPECT_FALSE(modZerla::manoincorso);
    EXPECT_EQ(room.score.scored, 1);
}

// The card size of the file is the player's, kept as read; the table is drawn with it as far as the table stays
// usable, and with the nearest usable size beyond.
TEST(FirstActivation, DrawsTheCardsAtTheSavedSizeWithinTheUsableRange) {
    // Each pair holds the saved percent and the fraction expected on the table: 30 is raised to
    // 0.4, 150 is lowered to 0.8, and values in between are kept.
    const std::pair<const char*, float> cases[] = {{"30", 0.4f}, {"45", 0.45f}, {"80", 0.8f}, {"150", 0.8f}};
    for (const auto& [percent, drawn] : cases) {
        SCOPED_TRACE(percent);
        GameRoom room;
        // Only the third line, the card percent, changes from case to case.
        game_folder::addSettings(room, QByteArray(" 2 \r\n 0 \r\n ") + percent + " \r\n");
        ScriptedPlayer player(room);
        TableProbe& t = room.table;
        float w = 0, h = 0;
        player.choices = {0};
        player.atTurn = [&] {
            if (w == 0) w = t.larghezzacarta, h = t.altezzacarta;
        };
        player.afterHand = [] { return false; };
        room.start();
        ASSERT_TRUE(room.runUntil([&] { return player.done(); }));
        EXPECT_FLOAT_EQ(w, drawn * t.carta(1).width());
        EXPECT_FLOAT_EQ(h, drawn * t.carta(1).height());
        // scalacarte keeps the file's value even when the drawing is clamped, so 150 reads as 1.5.
        EXPECT_FLOAT_EQ(t.scalacarte, std::stof(percent) / 100);
    }
}

// The check is of the screen: the window opens maximised, so its first width is the screen's.
class ScreenCheck : public ::testing::Test {
protected:
    GameRoom room;
    void SetUp() override {
        game_folder::addSongs(room, 1);
        game_folder::addCardSound(room);
        game_folder::addSettings(room, " 2 \r\n 1 \r\n 60 \r\n");
        room.table.load();
    }
    // The outer width, frame included.
    void widen(int pixels) {
        // Subtracts the frame's extra width so that the outer width comes out at the given pixels;
        // the height stays at 700.
        room.table.resize(pixels - (room.table.frameGeometry().width() - room.table.width()), 700);
    }
};

TEST_F(ScreenCheck, AWindow824PixelsWidePasses) {
    widen(824);
    // 824 pixels at 15 twips a pixel give 12360 twips, and 824 is the narrowest width these tests
    // see pass.
    EXPECT_EQ(room.table.outerWidth(), 12360);
    room.table.controllaschermo();
    EXPECT_TRUE(room.messages.empty());
}

TEST_F(ScreenCheck, AWindowThePlayerNarrowsLaterPlaysOn) {
    widen(1280);
    room.table.controllaschermo();
    widen(600);
    room.table.controllaschermo();
    // The check runs once wide and once narrowed, and no message box is expected either time.
    EXPECT_TRUE(room.messages.empty());
}

// The handler prints the message box's text to stderr, where EXPECT_EXIT matches it together with
// the device report. Exit code 0 is expected, with the music and card sound still open.
TEST_F(ScreenCheck, AScreen823PixelsWideEndsTheProgramWithTheMessageLeavingTheDevicesOpen) {
    EXPECT_EXIT(
        {
            widen(823);
            reportDevicesAtEnd(room.table);
            platform::MessageBox::setHandler(
                [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
            room.table.Form_Activate();
        },
        ::testing::ExitedWithCode(0),
        "Screen resolution too low. Risoluzione di schermo troppo bassa\nended with music playing, card sound open");
}

}  // namespace
