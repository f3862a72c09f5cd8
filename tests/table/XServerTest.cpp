#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/PictureMemoryWarmUp.h"
#include "support/GameRoom.h"
#include "support/PictureMemory.h"
#include "support/ScriptedPlayer.h"
#include "support/Settle.h"
#include "support/Warnings.h"
#include "support/WindowPlaces.h"

// These run on an X server with a window manager (with-window-manager.sh), which frames and maximises the windows
// in its own time, after their first resize: every place is read from what the screen shows once it has answered.
namespace {

// How long the window manager gets to answer a showing, and a restoring or maximising: that takes it longer, as
// the window goes back and forth between it and the program (more so under the sanitizers on a busy machine).
constexpr int kAnswer = 700;
constexpr int kStateAnswer = 2000;
// A control stands within half a unit of its place in the frame.
constexpr double kNear = 0.5;

std::string nameOf(const platform::Control& c) {
    return c.index() >= 0 ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name();
}

// The control's top and its middle across.
void expectCentredAt(const platform::Control& c, double middle, double top) {
    const QRectF shown = shownPlace(c);
    EXPECT_NEAR(shown.center().x(), middle, kNear) << nameOf(c);
    EXPECT_NEAR(shown.top(), top, kNear) << nameOf(c);
}

void expectSpan(const platform::Control& c, double left, double top, double right, double bottom) {
    const QRectF shown = shownPlace(c);
    EXPECT_NEAR(shown.left(), left, kNear) << nameOf(c);
    EXPECT_NEAR(shown.top(), top, kNear) << nameOf(c);
    EXPECT_NEAR(shown.right(), right, kNear) << nameOf(c);
    EXPECT_NEAR(shown.bottom(), bottom, kNear) << nameOf(c);
}

void expectChooserInPlace(const TableProbe& t) {
    for (int16_t i = 0; i <= 2; ++i) expectCentredAt(t.Option1(i), 400, 100 + 30 * i);
    expectCentredAt(t.GO, 400, 300);
    expectCentredAt(t.Shape1, 400, 90);
}

// The sheet from top to bottom: title, side captions, headers, the rows of the match, totals, buttons.
void expectSheetInPlace(const ScoreProbe& s) {
    expectSpan(s.LBLtit, 20, 5, 780, 45);
    expectSpan(s.LBLdat(1), 20, 45, 368, 75);
    expectSpan(s.LBLdat(2), 432, 45, 780, 75);
    for (int16_t i = 3; i <= 12; ++i) {
        const double left = (i <= 7 ? 20 : 432) + 70 * ((i - 3) % 5);
        expectSpan(s.LBLdat(i), left, 75, left + 67.8, 90);
    }
    const int rows = (s.LBLdat.upperBound() - 12) / 10;
    ASSERT_GE(rows, 1);
    for (int16_t i = 13; i <= s.LBLdat.upperBound(); ++i) {
        const double top = 91 + 20 * ((i - 13) / 10);
        EXPECT_NEAR(shownPlace(s.LBLdat(i)).top(), top, kNear) << nameOf(s.LBLdat(i));
    }
    const double totals = 91 + 20 * (rows - 1) + 16;
    for (int16_t lato = 0; lato <= 1; ++lato) {
        const double left = lato == 0 ? 20 : 432;
        const QRectF shown = shownPlace(s.lblTot(lato));
        EXPECT_NEAR(shown.left(), left, kNear) << nameOf(s.lblTot(lato));
        EXPECT_NEAR(shown.top(), totals, kNear) << nameOf(s.lblTot(lato));
        EXPECT_NEAR(shown.right(), left + 348, kNear) << nameOf(s.lblTot(lato));
    }
    expectSpan(s.Command1, 125, 520, 275, 550);
    expectSpan(s.Command2, 525, 520, 675, 550);
}

// Down the middle of each side, from the title to the headers, the screen shows the title, the caption and the
// headers and nothing of the window's background between them.
void expectNoBackgroundUnderTheTitle(ScoreProbe& s) {
    const QImage shown = s.screen()->grabWindow(0).toImage();
    const QColor background(0xFF, 0x80, 0x00);
    const platform::Surface& surface = s.surface();
    for (double x : {100.0, 600.0}) {
        const int column = static_cast<int>(x * surface.width() / 800);
        const int from = static_cast<int>(25.0 * surface.height() / 600);
        const int to = static_cast<int>(82.0 * surface.height() / 600);
        for (int y = from; y <= to; ++y) {
            const QPoint at = surface.mapToGlobal(QPoint(column, y));
            ASSERT_NE(shown.pixelColor(at), background) << "at " << x << ", pixel row " << y;
        }
    }
}

TEST(UnderAWindowManager, TheTableFillsTheScreenAndShowsTheChooser) {
    GameRoom room;
    ScriptedPlayer player(room);
    TableProbe& t = room.table;
    QRect window, screen;
    QColor panel, go, option;
    player.choices = {0};
    player.atChooser = [&] {
        settleFor(kAnswer);
        window = t.frameGeometry();
        screen = t.screen()->geometry();
        // What the screen shows at points of the frame, read back from the X server.
        const QImage shown = t.screen()->grabWindow(0).toImage();
        const platform::Surface& s = t.surface();
        const auto at = [&](float x, float y) {
            return shown.pixelColor(
                s.mapToGlobal(QPoint(static_cast<int>(x * s.width() / 800), static_cast<int>(y * s.height() / 600))));
        };
        panel = at(205, 55);  // just inside the chooser's panel
        const QRectF g = shownPlace(t.GO), o = shownPlace(t.Option1(0));
        go = at(g.left() + 3, g.center().y());
        option = at(o.right() - 3, o.center().y());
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

// Shows a bare window and lays the 0x7000 ground on it once the window manager has framed and maximised it: a
// resize clears the surface for the window to draw its state again, which a bare window has none of.
platform::Surface& showOnItsGround(platform::Form& form) {
    form.showModeless();
    settleFor(kStateAnswer);
    form.setScale(800, 600);
    platform::Surface& s = form.surface();
    s.setBackColor(0x7000);
    return s;
}

// The two boxes these tests draw (red at 10..60, blue at 700..760, on a 0x7000 ground, in frame units) as the
// screen shows them. The window manager and the X server take their time on a busy machine: the screen is read
// until they show, or a generous while has passed.
void expectTheTwoBoxesOnScreen(platform::Form& form) {
    const platform::Surface& s = form.surface();
    QImage shown;
    const auto at = [&](float x, float y) {
        return shown.pixelColor(
            s.mapToGlobal(QPoint(static_cast<int>(x * s.pixelsPerUnitX()), static_cast<int>(y * s.pixelsPerUnitY()))));
    };
    const QColor drawn[] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), QColor(0, 0x70, 0)};
    settleUntil([&] {
        shown = form.screen()->grabWindow(0).toImage();
        const QColor seen[] = {at(35, 35), at(730, 530), at(400, 300)};
        return std::equal(std::begin(seen), std::end(seen), std::begin(drawn));
    });
    EXPECT_EQ(at(35, 35), drawn[0]);
    EXPECT_EQ(at(730, 530), drawn[1]);
    EXPECT_EQ(at(400, 300), drawn[2]);
}

// A form that notes the size its surface has at its first activation, and whether its surface was painted before.
class FirstPictureForm : public platform::Form {
public:
    FirstPictureForm() : Form("first", 15270, 11595) { surface().installEventFilter(this); }
    QSize sizeAtActivation;
    bool paintedBeforeActivation = false;
    int activations = 0;
    std::vector<QSize> resizes;

protected:
    void Form_Resize() override { resizes.push_back(size()); }
    void Form_Activate() override {
        if (++activations == 1) sizeAtActivation = surface().size();
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &surface() && e->type() == QEvent::Paint && activations == 0) paintedBeforeActivation = true;
        return Form::eventFilter(watched, e);
    }
};

// The window manager frames and maximises a window in its own time. The first resize comes at the size the window
// shows at, never at the size it has before the window manager places it; the first activation draws at that size,
// once, and its drawing is the window's first picture.
TEST(UnderAWindowManager, TheFirstActivationDrawsAtTheShownSizeAndIsTheFirstPicture) {
    FirstPictureForm form;
    form.showModeless();
    settleFor(kStateAnswer);
    ASSERT_EQ(form.activations, 1);
    EXPECT_EQ(form.resizes, std::vector<QSize>{form.size()});
    EXPECT_EQ(form.sizeAtActivation, form.surface().size());
    EXPECT_FALSE(form.paintedBeforeActivation);
}

// A window noting whether its picture memory was ready when its surface was first painted, or first painted again
// after `readyAtFirstPaint` was reset.
class PaintWatchForm : public platform::Form {
public:
    explicit PaintWatchForm(Opening opening) : Form("watched", 15270, 11595, opening) {
        surface().installEventFilter(this);
    }
    std::optional<bool> readyAtFirstPaint;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &surface() && e->type() == QEvent::Paint && !readyAtFirstPaint)
            readyAtFirstPaint = pictureMemoryInMemory(*this);
        return Form::eventFilter(watched, e);
    }
};

// The start-up window's picture memory is made ready while it is built, and kept while the window manager frames
// the window over another that fills the screen (reporting it covered for a moment on the way): its first paint
// writes to no fresh page.
TEST(UnderAWindowManager, TheStartUpWindowsFirstPaintFindsItsPictureMemoryReady) {
    QWidget below;
    below.showMaximized();
    settleFor(kAnswer);
    PaintWatchForm form(platform::Form::Opening::AtStart);
    form.showModeless();
    settleFor(kStateAnswer);
    ASSERT_TRUE(form.readyAtFirstPaint.has_value());
    EXPECT_TRUE(*form.readyAtFirstPaint);
}

// Any other window, and a window uncovered after it gave its picture memory up, has that memory made ready by
// several threads as it is shown: written first by its paint, a full screen's fresh pages held the window thread up
// for some 100 ms at 3840x2160.
TEST(UnderAWindowManager, AWindowShownOrUncoveredFindsItsPictureMemoryReadyWhenItPaints) {
    PaintWatchForm form(platform::Form::Opening::Later);
    form.showModeless();
    settleFor(kStateAnswer);
    ASSERT_TRUE(form.readyAtFirstPaint.has_value());
    EXPECT_TRUE(*form.readyAtFirstPaint) << "shown";

    platform::Form over("over", 15270, 11595);
    over.showModeless();
    settleUntil([&] { return form.backingStore()->size() == QSize(1, 1); });
    ASSERT_EQ(form.backingStore()->size(), QSize(1, 1));
    form.readyAtFirstPaint.reset();
    over.hide();
    settleUntil([&] { return form.readyAtFirstPaint.has_value(); });
    ASSERT_TRUE(form.readyAtFirstPaint.has_value());
    EXPECT_TRUE(*form.readyAtFirstPaint) << "uncovered";
}

// The X server, which shares the start-up window's picture memory, has read all of it by the time the window is
// built: the first picture waits for no page of it to be mapped on the server. Nothing of this reaches the toolkit
// as an error.
TEST(OnAnXServer, TheServerHasReadTheStartUpWindowsPictureMemoryBeforeItShows) {
    const Warnings warnings;
    {
        QWidget window;
        platform::PictureMemoryWarmUp warmUp;
        warmUp.start(window, window.screen()->availableGeometry().size());
        warmUp.finish();
        EXPECT_TRUE(pictureMemoryMappedByTheServer(window));
        settle(10);
    }
    EXPECT_EQ(warnings.texts(), std::vector<std::string>{});
}

// What is drawn reaches the screen where it was drawn, beside the rest, and stays there when a window that
// covered it goes away.
TEST(OnAnXServer, DrawingsReachTheScreenAndOutlastAWindowOverThem) {
    platform::Form form("drawn", 15270, 11595);
    platform::Surface& s = showOnItsGround(form);
    settle(10);
    s.fillBox(10, 10, 60, 60, 0xFF);
    s.fillBox(700, 500, 760, 560, 0xFF0000);
    settle(10);
    QWidget cover;
    cover.setGeometry(form.geometry());
    cover.show();
    settle(20);
    cover.hide();

    expectTheTwoBoxesOnScreen(form);
}

// A window wholly covered by another gives up Qt's full-size picture of it; what it showed, and what was drawn on
// it meanwhile, reaches the screen again when it is uncovered.
TEST(UnderAWindowManager, AWindowCoveredWholeGivesUpItsPictureAndShowsItsDrawingsUncovered) {
    platform::Form form("drawn", 15270, 11595);
    platform::Surface& s = showOnItsGround(form);
    s.fillBox(10, 10, 60, 60, 0xFF);
    settle(10);

    platform::Form over("over", 15270, 11595);
    over.showModeless();
    settleUntil([&] { return form.backingStore()->size() == QSize(1, 1); });
    EXPECT_EQ(form.backingStore()->size(), QSize(1, 1));
    s.fillBox(700, 500, 760, 560, 0xFF0000);  // drawn while covered
    over.hide();

    expectTheTwoBoxesOnScreen(form);
    EXPECT_EQ(form.backingStore()->size(), form.size());
}

// A single game, then a match to 11 points of two hands: the first and later choosers, and the score window's first
// showing over an orange sheet and its later ones over an olive one, with one row and with two.
TEST(UnderAWindowManager, EveryShowingPutsTheControlsAtTheirFramePlaces) {
    GameRoom room;
    ScriptedPlayer player(room);
    TableProbe& t = room.table;
    player.choices = {0, 1};
    player.atChooser = [&] {
        settleFor(kAnswer);
        SCOPED_TRACE("chooser " + std::to_string(player.choosersSeen()));
        expectChooserInPlace(t);
    };
    player.afterHand = [&] {
        settleFor(kAnswer);
        SCOPED_TRACE("score window after hand " + std::to_string(room.score.scored));
        expectSheetInPlace(room.score);
        expectNoBackgroundUnderTheTitle(room.score);
        return room.score.scored < 3;
    };
    room.start();
    ASSERT_TRUE(room.runUntil([&] { return player.done(); }));
    EXPECT_EQ(player.choosersSeen(), 2);
}

// Unmaximised, the window takes a normal place a player can move and maximise again, and every control keeps its
// frame place through both changes.
TEST(UnderAWindowManager, UnmaximisedTheWindowGetsANormalPlaceAndKeepsItsFrame) {
    GameRoom room;
    ScriptedPlayer player(room);
    TableProbe& t = room.table;
    player.choices = {0};
    player.atChooser = [&] {
        settleFor(kAnswer);
        const QRect available = t.screen()->availableGeometry();
        t.setWindowState(t.windowState() & ~Qt::WindowMaximized);
        settleFor(kStateAnswer);
        const QRect normal = t.frameGeometry();
        EXPECT_TRUE(available.contains(normal)) << "title bar and edges on the screen";
        EXPECT_GE(normal.width(), available.width() * 6 / 10);
        EXPECT_GE(normal.height(), available.height() * 6 / 10);
        EXPECT_LT(normal.width() * normal.height(), available.width() * available.height() * 9 / 10);
        EXPECT_NEAR(normal.center().x(), available.center().x(), 2);
        EXPECT_NEAR(normal.center().y(), available.center().y(), 2);
        {
            SCOPED_TRACE("unmaximised");
            expectChooserInPlace(t);
        }
        t.setWindowState(t.windowState() | Qt::WindowMaximized);
        settleFor(kStateAnswer);
        // Maximised again it fills the screen. The frame is compared within a few pixels: openbox now and then
        // reports the frame's extents of the moment before (its borders then reach a pixel or two past the edge).
        EXPECT_TRUE(t.windowState() & Qt::WindowMaximized);
        const QRect frame = t.frameGeometry();
        EXPECT_NEAR(frame.left(), available.left(), 2);
        EXPECT_NEAR(frame.top(), available.top(), 2);
        EXPECT_NEAR(frame.right(), available.right(), 2);
        EXPECT_NEAR(frame.bottom(), available.bottom(), 6);
        SCOPED_TRACE("maximised again");
        expectChooserInPlace(t);
    };
    player.afterHand = [] { return false; };
    room.start();
    ASSERT_TRUE(room.runUntil([&] { return player.done(); }));
}

}  // namespace
