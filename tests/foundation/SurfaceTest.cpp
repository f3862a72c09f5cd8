#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "TestForm.h"
#include "platform/Picture.h"
#include "shared/modZerla.h"
#include "support/MousePress.h"
#include "support/Settle.h"
#include "support/SolidPicture.h"
#include "support/Warnings.h"
#include "support/WriteFile.h"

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
    EXPECT_EQ(picture.renderedAt(QSize(40, 60)).cacheKey(), picture.renderedAt(QSize(40, 60)).cacheKey());
}

TEST(Surface, APictureOfOneSizeRendersOnceWhereverItLands) {
    QTemporaryDir dir;
    const platform::Picture picture = solidPicture(dir.filePath("card.svg"), 0x563412);
    Table t;
    const int before = platform::Picture::windowThreadRenders();
    // Places whose fractions round a card's left and right edges apart by different amounts.
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {10.3f, 20.7f}, {300.6f, 100.2f}, {555.5f, 400.45f}, {701.9f, 3.3f}}) {
        t.s.paintPicture(picture, x, y, 47.1f, 84.4f);
        EXPECT_EQ(t.s.pointColor(x + 23, y + 42), 0x563412) << x << "," << y;
    }
    EXPECT_EQ(platform::Picture::windowThreadRenders() - before, 1);
}

TEST(Surface, PicturesPreparedAheadPaintWithoutRenderingOnTheWindowThread) {
    QTemporaryDir dir;
    std::vector<platform::Picture> cards;
    for (platform::Color c : {0x0000FF, 0x00FF00, 0xFF0000}) {
        cards.push_back(solidPicture(dir.filePath(QString("card-%1.svg").arg(c)), c));
    }
    Table t;
    // The worker's helpers are made on the window thread, children of the application that waits for them.
    {
        const Warnings warnings;
        platform::Picture::prepare(cards, t.s.pictureSize(50, 90)).waitForFinished();
        EXPECT_EQ(warnings.texts(), std::vector<std::string>{});
    }
    const int before = platform::Picture::windowThreadRenders();
    for (std::size_t i = 0; i < cards.size(); ++i) t.s.paintPicture(cards[i], 100.4f + 60 * i, 100.6f, 50, 90);
    EXPECT_EQ(platform::Picture::windowThreadRenders(), before);
    EXPECT_EQ(t.s.pointColor(225, 150), 0xFF0000);
}

// Sums the pixels of the paint events that a widget receives.
struct PaintedPixels : QObject {
    long long pixels = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += 1LL * r.width() * r.height();
        }
        return false;
    }
};

// What the screen was sent: the regions of the paints seen.
struct PaintedRegion : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    // The pixels that changed between two images without being sent.
    long long missedChanges(const QImage& before, const QImage& after) const {
        long long missed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y) && !region.contains(QPoint(x, y))) ++missed;
            }
        }
        return missed;
    }
};

// Glyphs that reach past their advance, as a slanted f does, reach the screen whole.
TEST(Surface, PrintedTextReachesTheScreenWithAllItsInk) {
    Table t;
    t.s.setBackColor(0x7000);
    QFont slanted = t.s.font();
    slanted.setItalic(true);
    slanted.setPointSize(28);
    t.s.setFont(slanted);
    settle();
    const QImage before = t.s.image();
    PaintedRegion painted;
    t.s.installEventFilter(&painted);
    t.s.currentX = 200;
    t.s.currentY = 200;
    t.s.printLine("fjf ffff");
    settle();
    const QImage after = t.s.image();
    ASSERT_NE(before, after);
    EXPECT_EQ(painted.missedChanges(before, after), 0);
}

// Drawings far apart, and the clear that takes them away, repaint the screen only around them: far less than the
// hundredth of the window that one box around all of them would cover.
TEST(Surface, DrawingsFarApartAndTheirClearRepaintOnlyAroundThem) {
    Table t;
    t.s.setBackColor(0x7000);
    settle();
    PaintedPixels painted;
    t.s.installEventFilter(&painted);
    const long long hundredth = 1LL * t.s.width() * t.s.height() / 100;

    t.s.fillBox(10, 10, 20, 20, 0xFF);      // a hand's corner
    t.s.fillBox(700, 500, 710, 510, 0xFF);  // the far side of the table
    t.s.drawBox(30, 500, 40, 520, 0xFF);
    settle();
    EXPECT_GT(painted.pixels, 0);
    EXPECT_LT(painted.pixels, hundredth);
    EXPECT_EQ(t.s.pointColor(15, 15), 0xFF);
    EXPECT_EQ(t.s.pointColor(705, 505), 0xFF);

    painted.pixels = 0;
    t.s.clear();
    settle();
    EXPECT_GT(painted.pixels, 0);
    EXPECT_LT(painted.pixels, hundredth);
    EXPECT_EQ(t.s.pointColor(15, 15), 0x7000);
    EXPECT_EQ(t.s.pointColor(705, 505), 0x7000);
}

// A picture painted again a few units lower, as a card in a slide, or where it already lies, as a card drawn again
// from the hand's state, repaints the pixels whose colour changes and few others: not the picture's whole box.
TEST(Surface, APicturePaintedAgainRepaintsOnlyWhatChanged) {
    QTemporaryDir dir;
    // A white card with a dark upright bar in its middle, like a figure, and one of a single colour.
    const QString barSvg = dir.filePath("bar.svg");
    writeFile(barSvg,
              "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='90' viewBox='0 0 50 90'>"
              "<rect width='50' height='90' fill='#ffffff'/><rect x='20' y='20' width='10' height='50' "
              "fill='#203040'/></svg>");
    const platform::Picture bar = platform::Picture::load(barSvg.toStdString());
    const platform::Picture solid = solidPicture(dir.filePath("solid.svg"), 0x563412);
    struct Case {
        const char* name;
        const platform::Picture& picture;
        float drop;        // units further down at the second paint
        double mostShare;  // of the picture's box that may be repainted
    };
    const Case cases[] = {
        {"in place", bar, 0, 0},
        {"solid, slid", solid, 3, 0.15},
        {"figure, slid", bar, 3, 0.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.s.setBackColor(0x7000);
        t.s.paintPicture(c.picture, 300, 100, 50, 90);
        settle();
        const QImage before = t.s.image();
        PaintedRegion painted;
        t.s.installEventFilter(&painted);
        t.s.paintPicture(c.picture, 300, 100 + c.drop, 50, 90);
        settle();
        EXPECT_EQ(painted.missedChanges(before, t.s.image()), 0);
        long long area = 0;
        for (const QRect& r : painted.region) area += 1LL * r.width() * r.height();
        const QSize box = t.s.pictureSize(50, 90);
        EXPECT_LE(area, c.mostShare * box.width() * box.height());
    }
}

// The surface keeps pixels only where something other than a flat colour lies: a window that shows only its
// background, as the score window does, holds none, and a small drawing holds a few tiles, given up when erased.
TEST(Surface, KeepsPixelsOnlyAroundWhatIsDrawn) {
    Table t;
    t.s.setBackColor(0x8080);
    const qsizetype whole = qsizetype(t.s.width()) * t.s.height() * 4;
    EXPECT_EQ(t.s.pixelBytes(), 0);

    t.s.fillBox(100, 100, 120, 130, 0xFF);
    EXPECT_GT(t.s.pixelBytes(), 0);
    EXPECT_LT(t.s.pixelBytes(), whole / 50);
    EXPECT_EQ(t.s.pointColor(110, 115), 0xFF);
    settle();
    EXPECT_EQ(t.s.grab().toImage().pixelColor(t.s.width() * 110 / 800, t.s.height() * 115 / 600), QColor(0xFF, 0, 0));

    t.s.fillBox(99, 99, 121, 131, 0x8080);
    EXPECT_EQ(t.s.pixelBytes(), 0);
    EXPECT_EQ(t.s.pointColor(110, 115), 0x8080);
}

}  // namespace
