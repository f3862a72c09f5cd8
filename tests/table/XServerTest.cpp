#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "platform/Form.h"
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

// What is drawn reaches the screen where it was drawn, beside the rest, and stays there when a window that
// covered it goes away.
TEST(OnAnXServer, DrawingsReachTheScreenAndOutlastAWindowOverThem) {
    platform::Form form("drawn", 15270, 11595);
    form.showModeless();
    settle(20);
    form.setScale(800, 600);
    platform::Surface& s = form.surface();
    s.setBackColor(0x7000);
    settle(10);
    s.fillBox(10, 10, 60, 60, 0xFF);
    s.fillBox(700, 500, 760, 560, 0xFF0000);
    settle(10);
    QWidget cover;
    cover.setGeometry(form.geometry());
    cover.show();
    settle(20);
    cover.hide();

    // The window manager and the X server take their time on a busy machine: the screen is read until the
    // uncovered window has been drawn again, or a generous while has passed.
    QImage shown;
    const auto at = [&](float x, float y) {
        return shown.pixelColor(s.mapToGlobal(
            QPoint(static_cast<int>(x * s.pixelsPerUnitX()), static_cast<int>(y * s.pixelsPerUnitY()))));
    };
    const QColor drawn[] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), QColor(0, 0x70, 0)};
    const QDeadlineTimer patience(20000);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        shown = form.screen()->grabWindow(0).toImage();
        const QColor seen[] = {at(35, 35), at(730, 530), at(400, 300)};
        if (std::equal(std::begin(seen), std::end(seen), std::begin(drawn))) break;
    } while (!patience.hasExpired());
    EXPECT_EQ(at(35, 35), drawn[0]);
    EXPECT_EQ(at(730, 530), drawn[1]);
    EXPECT_EQ(at(400, 300), drawn[2]);
}

}  // namespace
