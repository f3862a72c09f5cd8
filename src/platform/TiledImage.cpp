/*
 * Keeps a picture as a row-major grid of kTile-square tiles, where each tile either is one flat
 * colour with null pixels or owns an RGB32 image, preferably in a slot of a shared slab sized for
 * a full tile. reset lays out the grid and must come before any other call. forTiles clips a box
 * to the picture and visits each tile it touches; fill, paint and drawTo are built on it. fill
 * keeps tiles flat where it can and reports what changed, paint gives a tile its own pixels before
 * drawing on it, and drawTo fills or copies each tile in turn.
 */
#include "platform/TiledImage.h"

#include <QPainter>
#include <algorithm>

#include "platform/PaintableView.h"
#include "platform/SlabAllocator.h"

namespace platform {

namespace {

// Rounds up: 130 pixels need (130 + 63) / 64 = 3 tiles, and 0 pixels need none.
int tilesOver(int pixels) { return (pixels + TiledImage::kTile - 1) / TiledImage::kTile; }

// Never destroyed: a window that outlives the program's statics still gives its tiles back.
SlabAllocator& tileMemory() {
    // Each slot holds one full tile, 64 × 64 × 4 = 16384 bytes.
    static auto* const memory = new SlabAllocator(TiledImage::kTile * TiledImage::kTile * sizeof(QRgb));
    return *memory;
}

void giveBack(void* slot) { tileMemory().give(slot); }

// A tile's pixels in a slot of the tile memory, whole rows of a full tile apart even where the tile is cut short.
QImage tilePixels(QSize size) {
    void* const slot = tileMemory().take();
    // With no slot to hand the tile falls back to an image that Qt allocates itself.
    if (!slot) return QImage(size, QImage::Format_RGB32);
    // The stride stays 256 bytes even for a tile 2 pixels wide. giveBack runs when the last copy
    // of the image goes, which returns the slot.
    return QImage(static_cast<uchar*>(slot), size.width(), size.height(), TiledImage::kTile * sizeof(QRgb),
                  QImage::Format_RGB32, giveBack, slot);
}

bool allOneColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [colour](QRgb p) { return p == colour; })) return false;
    }
    return true;
}

}  // namespace

void TiledImage::reserveMemory() { tileMemory().reserve(); }

void TiledImage::reset(QSize size, QRgb colour, int dotsPerMeterX, int dotsPerMeterY) {
    // The old tiles go before the new are made: a resize never holds two pictures of the window at once.
    tiles_.clear();
    tiles_.shrink_to_fit();
    // A negative size is clamped to empty, so every count below is at least zero.
    size_ = size.expandedTo(QSize(0, 0));
    columns_ = tilesOver(size_.width());
    dotsPerMeterX_ = dotsPerMeterX;
    dotsPerMeterY_ = dotsPerMeterY;
    // The size_t cast keeps the product out of int. A 130 × 70 picture gets 3 × 2 = 6 tiles, all
    // flat in the given colour.
    tiles_.resize(static_cast<std::size_t>(columns_) * tilesOver(size_.height()), Tile{QImage(), colour});
}

QRect TiledImage::tileRect(int column, int row) const {
    // Edge tiles are cut to the picture: in a 130-wide picture, column 2 spans x 128 to 129, 2
    // pixels wide.
    return QRect(column * kTile, row * kTile, kTile, kTile).intersected(rect());
}

// A template so that both const and mutable callers share it. bottom() and right() are inclusive,
// so a box over x 60 to 70 visits columns 0 and 1.
template <typename Tiles, typename Visit>
void TiledImage::forTiles(Tiles& self, const QRect& box, Visit visit) {
    const QRect r = box.intersected(self.rect());
    if (r.isEmpty()) return;
    for (int row = r.top() / kTile; row <= r.bottom() / kTile; ++row) {
        for (int column = r.left() / kTile; column <= r.right() / kTile; ++column) {
            visit(self.tileAt(column, row), self.tileRect(column, row), r);
        }
    }
}

bool TiledImage::holdsPixelsUnder(const QRect& box) const {
    bool holds = false;
    forTiles(*this, box, [&](const Tile& t, const QRect&, const QRect&) { holds = holds || !t.pixels.isNull(); });
    return holds;
}

QRgb TiledImage::pixel(int x, int y) const {
    const Tile& t = tileAt(x / kTile, y / kTile);
    // Has no bounds check: the point must satisfy valid(x, y), and x % kTile is its place inside
    // the tile.
    return t.pixels.isNull() ? t.colour : t.pixels.pixel(x % kTile, y % kTile);
}

// Filling with the tile's flat colour first keeps what pixel() returns unchanged until something
// is drawn.
void TiledImage::giveOwnPixels(Tile& t, const QRect& where) const {
    t.pixels = tilePixels(where.size());
    t.pixels.setDotsPerMeterX(dotsPerMeterX_);
    t.pixels.setDotsPerMeterY(dotsPerMeterY_);
    t.pixels.fill(t.colour);
}

void TiledImage::fill(const QRect& box, QRgb colour, const std::function<void(const QRect&)>& changed) {
    forTiles(*this, box, [&](Tile& t, const QRect& where, const QRect& r) {
        const QRect part = r.intersected(where);
        if (t.pixels.isNull()) {
            // Filling a flat tile with its own colour changes nothing and reports nothing.
            if (t.colour == colour) return;
            changed(part);
            // A fill that covers the whole tile only recolours it, so the tile holds no pixels.
            if (part == where) {
                t.colour = colour;
                return;
            }
            giveOwnPixels(t, where);
            const QRect inTile = part.translated(-where.topLeft());
            for (int y = inTile.top(); y <= inTile.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(t.pixels.scanLine(y));
                std::fill(line + inTile.left(), line + inTile.right() + 1, colour);
            }
            return;
        }
        // Only the runs whose colour changes are reported: a new hand's clear repaints where the last hand's
        // cards lay, not the whole table.
        const auto differs = [colour](QRgb p) { return p != colour; };
        const auto same = [colour](QRgb p) { return p == colour; };
        bool any = false;
        const QRect inTile = part.translated(-where.topLeft());
        for (int y = inTile.top(); y <= inTile.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(t.pixels.scanLine(y));
            QRgb* const end = line + inTile.right() + 1;
            for (QRgb* run = std::find_if(line + inTile.left(), end, differs); run != end;) {
                QRgb* const runEnd = std::find_if(run, end, same);
                std::fill(run, runEnd, colour);
                // A row [c, c, x, x, c] at tile x 0 to 4, filled with c, refills x 2 to 3 and
                // reports a 2 × 1 rect at the tile's left + 2.
                changed(QRect(where.left() + static_cast<int>(run - line), where.top() + y,
                              static_cast<int>(runEnd - run), 1));
                any = true;
                run = std::find_if(runEnd, end, differs);
            }
        }
        // A tile wiped back to one colour, as where a card is erased from the table, gives its pixels up.
        if (part == where || (any && allOneColour(t.pixels, colour))) {
            t.pixels = QImage();
            t.colour = colour;
        }
    });
}

void TiledImage::paint(const QRect& box, const std::function<void(QPainter&)>& draw) {
    forTiles(*this, box, [&](Tile& t, const QRect& where, const QRect&) {
        // Each touched tile gets its own pixels even if draw then paints nothing on it.
        if (t.pixels.isNull()) giveOwnPixels(t, where);
        QImage view = paintableView(t.pixels);
        QPainter p(&view);
        // The shift lets draw use whole-picture coordinates, and each tile's image clips the
        // drawing to that tile.
        p.translate(-where.topLeft());
        draw(p);
    });
}

void TiledImage::drawTo(QPainter& painter, const QRect& part, qreal ratio) const {
    forTiles(*this, part, [&](const Tile& t, const QRect& where, const QRect& r) {
        const QRect piece = r.intersected(where);
        // At ratio 2, a piece at (128, 0) of size 2 × 64 lands at (64, 0) with size 1 × 32.
        const QRectF target(QPointF(piece.topLeft()) / ratio, QSizeF(piece.size()) / ratio);
        if (t.pixels.isNull()) {
            painter.fillRect(target, QColor::fromRgb(t.colour));
        } else {
            painter.drawImage(target, t.pixels, QRectF(piece.translated(-where.topLeft())));
        }
    });
}

QImage TiledImage::toImage() const {
    QImage whole(size_, QImage::Format_RGB32);
    whole.setDotsPerMeterX(dotsPerMeterX_);
    whole.setDotsPerMeterY(dotsPerMeterY_);
    QPainter p(&whole);
    // Covers every tile, so every pixel of the uninitialised image is written.
    drawTo(p, rect(), 1.0);
    return whole;
}

qsizetype TiledImage::pixelBytes() const {
    qsizetype bytes = 0;
    // Flat tiles count 0. A tile in a slot counts its full stride, so even an edge tile 2 pixels
    // wide counts 256 × 64 = 16384 bytes.
    for (const Tile& t : tiles_) bytes += t.pixels.sizeInBytes();
    return bytes;
}

}  // namespace platform
