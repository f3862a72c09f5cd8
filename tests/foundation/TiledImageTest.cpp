#include <gtest/gtest.h>
#include <malloc.h>

#include <QPainter>
#include <functional>
#include <vector>

#include "platform/TiledImage.h"

namespace {

using platform::TiledImage;

constexpr QRgb kGreen = 0xFF007000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr int kDotsPerMeter = 3779;
// Not a whole number of tiles either way: the last column and row of tiles are cut short.
const QSize kSize(3 * TiledImage::kTile + 21, 2 * TiledImage::kTile + 9);

// A picture with soft, half-transparent edges: painting it blends with what lies under it.
QImage blot(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(20, 40, 200, 180));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5));
    return image;
}

// What the game does to a surface, done both to one whole image and to the tiled picture.
struct Step {
    const char* what;
    std::function<void(QImage&)> onImage;
    std::function<void(TiledImage&)> onTiles;
};

Step fill(const char* what, QRect box, QRgb colour) {
    return {what, [=](QImage& i) { QPainter(&i).fillRect(box, QColor::fromRgb(colour)); },
            [=](TiledImage& t) { t.fill(box, colour, [](const QRect&) {}); }};
}

Step paint(const char* what, const std::function<void(QPainter&)>& draw, QRect box) {
    return {what,
            [=](QImage& i) {
                QPainter p(&i);
                draw(p);
            },
            [=](TiledImage& t) { t.paint(box, draw); }};
}

TEST(TiledImage, ReadsBackExactlyAsOneWholeImageWouldAfterEveryDrawing) {
    const QImage picture = blot(QSize(90, 70));
    const QPoint at(TiledImage::kTile - 30, TiledImage::kTile - 20);  // over the corner of four tiles
    const QString text = "Zerla 11";
    const QPointF baseline(TiledImage::kTile - 12, TiledImage::kTile + 5);
    const std::vector<Step> steps = {
        fill("a box over a tile corner", QRect(50, 50, 40, 30), kRed),
        paint(
            "a soft picture over four tiles", [=](QPainter& p) { p.drawImage(at, picture); },
            QRect(at, picture.size())),
        paint(
            "text across a tile edge",
            [=](QPainter& p) {
                p.setPen(QColor(0, 0, 128));
                p.drawText(baseline, text);
            },
            QRect(0, 0, kSize.width(), kSize.height())),
        fill("part of the picture erased", QRect(at.x() + 10, at.y() + 10, 50, 40), kGreen),
        fill("a box hanging past the edges", QRect(kSize.width() - 30, -10, 100, 50), kRed),
        fill("everything but a strip wiped", QRect(0, 0, kSize.width(), kSize.height() - 3), kGreen),
        // The tiles' memory freed by the wipe is taken again, still holding what was drawn before.
        fill("a box drawn again where the picture was", QRect(at.x() + 5, at.y() + 5, 30, 20), kRed),
        paint(
            "the soft picture drawn again", [=](QPainter& p) { p.drawImage(at + QPoint(7, 3), picture); },
            QRect(at + QPoint(7, 3), picture.size())),
    };
    QImage whole(kSize, QImage::Format_RGB32);
    whole.setDotsPerMeterX(kDotsPerMeter);
    whole.setDotsPerMeterY(kDotsPerMeter);
    whole.fill(kGreen);
    TiledImage tiles;
    tiles.reset(kSize, kGreen, kDotsPerMeter, kDotsPerMeter);
    for (const Step& step : steps) {
        step.onImage(whole);
        step.onTiles(tiles);
        const QImage seen = tiles.toImage();
        ASSERT_EQ(seen.size(), whole.size());
        int differing = 0;
        for (int y = 0; y < kSize.height(); ++y) {
            for (int x = 0; x < kSize.width(); ++x) {
                differing += whole.pixel(x, y) != seen.pixel(x, y) || whole.pixel(x, y) != tiles.pixel(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << step.what;
    }
}

TEST(TiledImage, HoldsPixelsOnlyWhereTheColourIsNotFlat) {
    TiledImage tiles;
    tiles.reset(kSize, kGreen, kDotsPerMeter, kDotsPerMeter);
    const auto tileBytes = [](int tiles) { return qsizetype(tiles) * TiledImage::kTile * TiledImage::kTile * 4; };
    const auto ignore = [](const QRect&) {};
    EXPECT_EQ(tiles.pixelBytes(), 0) << "a new picture is one colour";

    tiles.fill(tiles.rect(), kRed, ignore);
    EXPECT_EQ(tiles.pixelBytes(), 0) << "a whole wipe is one colour again";

    const QRect card(TiledImage::kTile - 5, TiledImage::kTile - 5, 10, 10);  // a corner of four tiles
    tiles.fill(card, kGreen, ignore);
    EXPECT_EQ(tiles.pixelBytes(), tileBytes(4));
    tiles.fill(card, kRed, ignore);
    EXPECT_EQ(tiles.pixelBytes(), 0) << "erased, the tiles give their pixels up";

    tiles.paint(card, [&](QPainter& p) { p.fillRect(card, QColor::fromRgb(kGreen)); });
    EXPECT_EQ(tiles.pixelBytes(), tileBytes(4));
    tiles.fill(tiles.rect(), kGreen, ignore);
    EXPECT_EQ(tiles.pixelBytes(), 0);

    tiles.fill(card, kRed, ignore);
    tiles.reset(kSize * 2, kGreen, kDotsPerMeter, kDotsPerMeter);
    EXPECT_EQ(tiles.pixelBytes(), 0) << "a new size starts flat";
    EXPECT_EQ(tiles.size(), kSize * 2);
}

TEST(TiledImage, ReportsOnlyThePixelsWhoseColourChanged) {
    TiledImage tiles;
    tiles.reset(kSize, kGreen, kDotsPerMeter, kDotsPerMeter);
    long long reported = 0;
    const auto count = [&](const QRect& r) { reported += 1LL * r.width() * r.height(); };

    tiles.fill(tiles.rect(), kGreen, count);
    EXPECT_EQ(reported, 0) << "the same colour again changes nothing";

    tiles.fill(QRect(10, 10, 100, 80), kRed, count);
    EXPECT_EQ(reported, 100 * 80);

    reported = 0;
    tiles.fill(QRect(0, 0, 200, 100), kRed, count);  // over the red box and around it
    EXPECT_EQ(reported, 200 * 100 - 100 * 80);
}

// Painting leaves nothing behind in a tile but its pixels, which come from the tile memory rather than the heap: a
// 4K table with forty cards has some 1200 tiles.
TEST(TiledImage, PaintedTilesKeepNoDrawingStateOnTheHeap) {
    const auto heapInUse = [] { return mallinfo2().uordblks; };
    if (heapInUse() == 0) GTEST_SKIP() << "this allocator keeps no count of the heap in use";
    TiledImage tiles;
    const QSize size(20 * TiledImage::kTile, 10 * TiledImage::kTile);
    tiles.reset(size, kGreen, kDotsPerMeter, kDotsPerMeter);
    const QImage picture = blot(QSize(50, 50));
    const auto paintAll = [&] {
        tiles.paint(tiles.rect(), [&](QPainter& p) { p.drawImage(QPoint(20, 20), picture); });
    };
    paintAll();  // the first painter's own set-up, made once in a process, is not counted
    tiles.fill(tiles.rect(), kGreen, [](const QRect&) {});

    const std::size_t before = heapInUse();
    paintAll();
    const std::size_t after = heapInUse();
    const std::size_t perTile = (after > before ? after - before : 0) / (20 * 10);
    EXPECT_LT(perTile, 512u) << "heap bytes kept per painted tile";
}

}  // namespace
