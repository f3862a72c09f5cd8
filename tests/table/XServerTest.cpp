#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>

#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"
#include "support/Settle.h"

namespace {

// On a real X server the table window opens over the whole screen and the chooser is there to be seen.
TEST(OnAnXServer, TheTableFillsTheScreenAndShowsTheChooser) {
    GameRoom room;
    ScriptedPlayer player(room);
    frmzerla& t = room.table;
    QRect window, screen;
    QColor panel, go, option;
    player.choices = {0};
    player.atChooser = [&] {
        settle(10);
        window = t.frameGeometry();
        screen = t.screen()->geometry();
        // What the screen shows at points of the frame, read back from the X server.
        const QImage shown = t.screen()->grabWindow(0).toImage();
        const platform::Surface& s = t.surface();
        const auto at = [&](float x, float y) {
            return shown.pixelColor(s.mapToGlobal(
                QPoint(static_cast<int>(x * s.pixelsPerUnitX()), static_cast<int>(y * s.pixelsPerUnitY()))));
        };
        panel = at(205, 55);  // just inside the chooser's panel
        go = at(t.GO.left() + 3, t.GO.top() + t.GO.height() / 2);
        option = at(t.Option1(0).left() + t.Option1(0).width() - 3, t.Option1(0).top() + t.Option1(0).height() / 2);
    };
    player.afterHand = [] { return false; };
    room.start();
    ASSERT_TRUE(room.runUntil([&] { return player.done(); }));

    EXPECT_EQ(window, screen);
    EXPECT_EQ(t.surface().scaleWidth(), 800);
    EXPECT_EQ(t.surface().scaleHeight(), 600);
    EXPECT_EQ(panel, QColor(0, 0, 255));
    EXPECT_EQ(go, QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(option, QColor(0xFF, 0xE0, 0xC0));
}

}  // namespace
