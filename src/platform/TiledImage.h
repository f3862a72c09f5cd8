#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

class QPainter;

namespace platform {

// A picture of a window's size kept in square tiles, where a tile of one colour keeps that colour and no pixels.
// A game window is mostly flat table or background: it holds pixels only around what is drawn on it, and a
// window that shows nothing but its background holds none. The pixels read back exactly as painted.
class TiledImage {
public:
    static constexpr int kTile = 64;

    // Makes memory for the first tiles that hold pixels ready ahead, first touched by the calling thread, so that
    // the window thread's first drawing finds it present. Safe from any thread.
    static void reserveMemory();

    // Drops every pixel: the whole picture in one colour, at this size. Text painted on it comes out at the dots
    // per metre given.
    void reset(QSize size, QRgb colour, int dotsPerMeterX, int dotsPerMeterY);

    QSize size() const { return size_; }
    QRect rect() const { return QRect(QPoint(0, 0), size_); }
    bool valid(int x, int y) const { return rect().contains(x, y); }
    // Of a point inside the picture.
    QRgb pixel(int x, int y) const;
    // Whether some tile under the box (clipped to the picture) holds pixels, rather than one colour.
    bool holdsPixelsUnder(const QRect& box) const;

    // Fills a box (clipped to the picture) with an opaque colour. Each piece whose colour changed is passed to
    // `changed`: whole tiles, or runs of one row where a tile already held pixels.
    void fill(const QRect& box, QRgb colour, const std::function<void(const QRect&)>& changed);
    // Paints over a box (clipped to the picture) with `draw`, given a painter in the whole picture's pixels.
    // `draw` runs once per tile that the box touches.
    void paint(const QRect& box, const std::function<void(QPainter&)>& draw);

    // Draws a part of the picture, in its pixels, to a painter whose units are the pixels divided by `ratio`.
    void drawTo(QPainter& painter, const QRect& part, qreal ratio) const;
    // The whole picture as one image, made on demand.
    QImage toImage() const;
    // The bytes of pixels held: what the tiles of one colour save is the rest of a full image's.
    qsizetype pixelBytes() const;

private:
    struct Tile {
        QImage pixels;  // null while the tile is one colour
        QRgb colour = 0;
    };
    QRect tileRect(int column, int row) const;
    Tile& tileAt(int column, int row) { return tiles_[row * columns_ + column]; }
    const Tile& tileAt(int column, int row) const { return tiles_[row * columns_ + column]; }
    // Calls visit(tile, its rect) for each tile that the box touches, row by row.
    template <typename Tiles, typename Visit>
    static void forTiles(Tiles& self, const QRect& box, Visit visit);
    void giveOwnPixels(Tile& t, const QRect& where) const;

    QSize size_;
    int columns_ = 0;
    int dotsPerMeterX_ = 0;
    int dotsPerMeterY_ = 0;
    std::vector<Tile> tiles_;
};

}  // namespace platform
