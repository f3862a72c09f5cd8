#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestForm.h"
#include "platform/Picture.h"
#include "shared/modZerla.h"
#include "support/MousePress.h"
#include "support/Settle.h"
#include "support/SolidPicture.h"

namespace {

// A window at 1280 x 1024 in the 800 x 600 frame: a unit is wider than a pixel and not square.
struct Table {
    TestForm form;
    platform::Surface& s = form.surface();
    Table() {
        form.showModeless();
        settle();
    }
};

TEST(Surface, TheScaleReadsAsSetAtEveryWindowSize) {
    Table t;
    for (QSize size : {QSize(1018, 773), QSize(1024, 746), QSize(1280, 994), QSize(1920, 1050)}) {
        t.s.resize(size);
        t.s.setScaleWidth(800);
        t.s.setScaleHeight(600);
        EXPECT_EQ(t.s.scaleWidth(), 800) << size.width();
        EXPECT_EQ(t.s.scaleHeight(), 600) << size.height();
    }
}

TEST(Surface, BoxesCoverBothCornerPointsAndReadBackExactly) {
    Table t;
    t.s.setBackColor(0x7000);
    t.s.fillBox(110.5f, 50, 100, 60.25f, 0xFF);  // corners given either way round
    for (auto [x, y] : {std::pair{100.0f, 50.0f}, {110.5f, 60.25f}, {105.0f, 55.0f}}) {
        EXPECT_EQ(t.s.pointColor(x, y), 0xFF) << x << "," << y;
    }
    EXPECT_EQ(t.s.pointColor(99, 55), 0x7000);
    EXPECT_EQ(t.s.pointColor(112, 55), 0x7000);

    t.s.drawBox(200, 200, 260, 300, 0xFFFF);
    EXPECT_EQ(t.s.pointColor(200, 250), 0xFFFF);
    EXPECT_EQ(t.s.pointColor(260, 300), 0xFFFF);
    EXPECT_EQ(t.s.pointColor(230, 250), 0x7000);  // an outline leaves the inside alone
    EXPECT_EQ(t.s.pointColor(-1, 10), -1);
    EXPECT_EQ(t.s.pointColor(800, 600), -1);
}

TEST(Surface, APicturePaintedStretchedReadsBackItsOwnColour) {
    QTemporaryDir dir;
    const platform::Picture picture = solidPicture(dir.filePath("solid.svg"), 0x563412, QSize(10, 20));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.naturalSize(), QSize(10, 20));

    Table t;
    t.s.setBackColor(0x7000);
    t.s.paintPicture(picture, 300, 100, 60, 100);
    EXPECT_EQ(t.s.pointColor(301, 101), 0x563412);
    EXPECT_EQ(t.s.pointColor(359, 199), 0x563412);
    EXPECT_EQ(t.s.pointColor(362, 150), 0x7000);
    // Painted again at the same size, it comes from the cache: the same pixels.
    const QImage& a = picture.renderedAt(QSize(40, 60));
    EXPECT_EQ(&a, &picture.renderedAt(QSize(40, 60)));
}

TEST(Surface, WipeCoversEveryPointAndSetsTheBackground) {
    Table t;
    t.s.setBackColor(0xFF0000);
    t.s.fillBox(10, 10, 50, 50, 0xFF);
    modZerla::colorasfondo(t.form, 0x7000);
    EXPECT_EQ(t.s.backColor(), 0x7000);
    const QImage& img = t.s.image();
    int other = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (platform::fromQColor(QColor(img.pixel(x, y))) != 0x7000) ++other;
    EXPECT_EQ(other, 0);
    EXPECT_EQ(t.s.pointColor(400, 300), 0x7000);

    modZerla::colorasfondo(t.form, 0xF5AAA0);
    EXPECT_EQ(t.s.pointColor(0, 0), 0xF5AAA0);
    EXPECT_EQ(t.s.pointColor(799, 599), 0xF5AAA0);
    EXPECT_EQ(t.s.backColor(), 0xF5AAA0);
}

TEST(Surface, PrintingMovesToTheNextLineInTheForeColour) {
    Table t;
    t.s.setBackColor(0);
    t.s.setForeColor(0xFFFFFF);
    t.s.currentX = 100;
    t.s.currentY = 100;
    t.s.printLine("WWWW");
    EXPECT_EQ(t.s.currentX, 0);
    EXPECT_GT(t.s.currentY, 100);
    int white = 0;
    for (float x = 100; x < 140; x += 0.5f)
        for (float y = 100; y < t.s.currentY; y += 0.5f)
            if (t.s.pointColor(x, y) == 0xFFFFFF) ++white;
    EXPECT_GT(white, 0);
}

TEST(Surface, MouseDownArrivesInFrameUnitsWithButtonAndShift) {
    Table t;
    float gotX = -1, gotY = -1;
    int16_t gotButton = 0, gotShift = 0;
    t.s.onMouseDown = [&](int16_t b, int16_t sh, float x, float y) {
        gotButton = b, gotShift = sh, gotX = x, gotY = y;
    };
    const QPointF at(t.s.width() / 2.0, t.s.height() / 4.0);
    pressMouse(t.s, at, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_NEAR(gotX, 400, 0.01);
    EXPECT_NEAR(gotY, 150, 0.01);
    EXPECT_EQ(gotButton, 2);
    EXPECT_EQ(gotShift, 3);
}

}  // namespace
