/*
 * Tests frame::stretchToFrame, which scales a form's controls by how far its client area has moved
 * from the width and height recorded in form.size, then records the new size and sets the
 * surface's scale to 800 by 600. Fixture gives a form a picture box, a menu item and a label that
 * stands last in the control list. Tests convert positions back to pixels with pixelsPerUnitX and
 * pixelsPerUnitY. The last control and a lone control are not stretched, and a minimised window
 * changes nothing.
 */
#include <gtest/gtest.h>

#include <QScreen>

#include "TestForm.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/PictureBox.h"
#include "support/Settle.h"

namespace {

// A form with a picture box, a menu and a label standing last, loaded at its defined size (in pixels).
struct Fixture {
    TestForm form;
    platform::PictureBox picture{form, "picture"};
    platform::MenuItem menu{form, "menu", "&Menu", platform::MenuItem::Kind::Command};
    platform::Label last{form, "last"};

    Fixture() {
        // With autoStretch off, resizing alone stretches nothing, so each test calls
        // stretchToFrame itself.
        form.autoStretch = false;                        // each test raises the stretch itself
        picture.setDesignTwips(1500, 1500, 1500, 3000);  // 100, 100, 100 x 200 pixels
        last.setDesignTwips(1500, 1500, 1500, 3000);
        form.load();
    }
    void resizeOuter(int w, int h) { form.resize(w, h); }
};

TEST(FrameScaling, WidthOnlyStretchesLeftAndWidthAndSetsTheFrame) {
    Fixture f;
    const int h = f.form.height();
    // Doubles the width and keeps the height, so only the horizontal factor is 2.
    f.resizeOuter(f.form.width() * 2, h);
    // form.size is both the base for the stretch and where the new size is recorded.
    frame::stretchToFrame(f.form, f.form.size);

    // In pixels the picture doubled across and kept its height.
    const float unitX = f.form.surface().pixelsPerUnitX();
    const float unitY = f.form.surface().pixelsPerUnitY();
    // Left 100 px doubles to 200 and width 100 to 200, while top and height stay.
    EXPECT_NEAR(f.picture.left() * unitX, 200, 0.01);
    EXPECT_NEAR(f.picture.width() * unitX, 200, 0.01);
    EXPECT_NEAR(f.picture.top() * unitY, 100, 0.01);
    EXPECT_NEAR(f.picture.height() * unitY, 200, 0.01);
    // The last control of the collection is never stretched.
    EXPECT_NEAR(f.last.left() * unitX, 100, 0.01);
    EXPECT_NEAR(f.last.width() * unitX, 100, 0.01);
    EXPECT_FLOAT_EQ(f.form.surface().scaleWidth(), 800);
    EXPECT_FLOAT_EQ(f.form.surface().scaleHeight(), 600);
    // The recorded width is now the new client width, the base for the next stretch.
    EXPECT_FLOAT_EQ(f.form.size.vecchialarghezza, f.form.clientWidth());
}

TEST(FrameScaling, HeightOnlyStretchesTopAndHeight) {
    Fixture f;
    f.resizeOuter(f.form.width(), f.form.height() * 3 / 2);
    // Taken before the call, which overwrites vecchiaaltezza; a client that grew by half gives
    // 1.5.
    const float ratio = f.form.clientHeight() / f.form.size.vecchiaaltezza;
    frame::stretchToFrame(f.form, f.form.size);
    const float unitX = f.form.surface().pixelsPerUnitX();
    const float unitY = f.form.surface().pixelsPerUnitY();
    EXPECT_NEAR(f.picture.left() * unitX, 100, 0.01);
    EXPECT_NEAR(f.picture.width() * unitX, 100, 0.01);
    EXPECT_NEAR(f.picture.top() * unitY, 100 * ratio, 0.01);
    EXPECT_NEAR(f.picture.height() * unitY, 200 * ratio, 0.01);
}

TEST(FrameScaling, LaterResizeKeepsFramePlacesAndAResizeBackRestoresThem) {
    Fixture f;
    f.resizeOuter(1200, 900);
    frame::stretchToFrame(f.form, f.form.size);
    // These are in scale units, not pixels.
    const float left = f.picture.left(), top = f.picture.top(), width = f.picture.width();

    f.resizeOuter(1000, 800);
    frame::stretchToFrame(f.form, f.form.size);
    // Since the scale is reset to 800 by 600 each time, positions in units stay within one unit as
    // the window shrinks.
    EXPECT_NEAR(f.picture.left(), left, 1.0);
    EXPECT_NEAR(f.picture.top(), top, 1.0);
    EXPECT_NEAR(f.picture.width(), width, 1.0);

    f.resizeOuter(1200, 900);
    frame::stretchToFrame(f.form, f.form.size);
    // Resizing back to 1200 by 900 brings the units back to within 0.01.
    EXPECT_NEAR(f.picture.left(), left, 0.01);
    EXPECT_NEAR(f.picture.width(), width, 0.01);
}

TEST(FrameScaling, MinimisedChangesNothingAndRestoringStretchesNothing) {
    Fixture f;
    f.form.autoStretch = true;
    f.form.showModeless();
    settle();
    const frame::RecordedSize before = f.form.size;
    const float left = f.picture.left(), top = f.picture.top();

    // A marker: had minimising run a stretch, scaleWidth would be back at 800.
    f.form.surface().setScaleWidth(400);  // only a resize that is not minimised sets the frame again
    f.form.setWindowState(Qt::WindowMinimized);
    settle();
    EXPECT_FLOAT_EQ(f.form.surface().scaleWidth(), 400);
    EXPECT_EQ(f.form.size.vecchialarghezza, before.vecchialarghezza);
    EXPECT_EQ(f.form.size.vecchiaaltezza, before.vecchiaaltezza);

    // Restoring from minimised resets the scale to 800 but leaves the picture where it was.
    f.form.setWindowState(Qt::WindowMaximized);
    settle();
    EXPECT_FLOAT_EQ(f.form.surface().scaleWidth(), 800);
    EXPECT_FLOAT_EQ(f.picture.left(), left);
    EXPECT_FLOAT_EQ(f.picture.top(), top);
}

TEST(FrameScaling, ASingleControlIsNeverStretchedButTheFrameIsSet) {
    TestForm form;
    platform::Label only(form, "only");
    only.setDesignTwips(1500, 1500, 1500, 1500);
    form.load();
    form.resize(form.width() * 2, form.height() * 2);
    frame::stretchToFrame(form, form.size);
    // Doubling the window leaves the lone label at 100 px.
    EXPECT_NEAR(only.left() * form.surface().pixelsPerUnitX(), 100, 0.01);
    EXPECT_FLOAT_EQ(form.surface().scaleHeight(), 600);
    EXPECT_FLOAT_EQ(form.size.vecchialarghezza, form.clientWidth());
}

// showModeless shows the form maximised, filling the screen's available area.
TEST(FrameScaling, ShownMaximisedTheWindowFillsTheScreenInTheFrame) {
    TestForm form;
    form.showModeless();
    settle();
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_EQ(form.frameGeometry().width(), screen.width());
    EXPECT_EQ(form.frameGeometry().height(), screen.height());
    EXPECT_FLOAT_EQ(form.surface().scaleWidth(), 800);
    EXPECT_FLOAT_EQ(form.surface().scaleHeight(), 600);
}

}  // namespace
