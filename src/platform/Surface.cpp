#include "platform/Surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Picture.h"

namespace platform {

Surface::Surface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeImage();
}

// Over the size it was set for, the scale reads as it was set: the quotient back from a pixel size per unit can miss
// it by a rounding (1920 pixels over 800 units read 799.99994).
float Surface::scaleWidth() const {
    return width() == scaleSetX_.pixels ? scaleSetX_.units : static_cast<float>(width()) / pxPerUnitX_;
}
float Surface::scaleHeight() const {
    return height() == scaleSetY_.pixels ? scaleSetY_.units : static_cast<float>(height()) / pxPerUnitY_;
}

void Surface::setScaleWidth(float units) {
    if (units <= 0 || width() <= 0) return;
    pxPerUnitX_ = static_cast<float>(width()) / units;
    scaleSetX_ = {units, width()};
}

void Surface::setScaleHeight(float units) {
    if (units <= 0 || height() <= 0) return;
    pxPerUnitY_ = static_cast<float>(height()) / units;
    scaleSetY_ = {units, height()};
}

double Surface::deviceX(float x) const { return double(x) * pxPerUnitX_ * dpr_; }
double Surface::deviceY(float y) const { return double(y) * pxPerUnitY_ * dpr_; }

QRect Surface::deviceBox(float x1, float y1, float x2, float y2) const {
    const int l = static_cast<int>(std::floor(deviceX(std::min(x1, x2))));
    const int r = static_cast<int>(std::floor(deviceX(std::max(x1, x2))));
    const int t = static_cast<int>(std::floor(deviceY(std::min(y1, y2))));
    const int b = static_cast<int>(std::floor(deviceY(std::max(y1, y2))));
    return QRect(QPoint(l, t), QPoint(r, b));
}

void Surface::clear() {
    fillDevice(pixels_.rect(), backColor_);
    currentX = 0;
    currentY = 0;
}

void Surface::setBackColor(Color c) {
    backColor_ = c;
    clear();
}

void Surface::fillDevice(const QRect& r, Color c) {
    // Only the pieces whose colour changes go to the screen; those of neighbouring rows join into a few boxes.
    pixels_.fill(r, toQColor(c).rgb(), [this](const QRect& changed) { touched(changed); });
}

void Surface::drawBox(float x1, float y1, float x2, float y2, Color c) {
    const QRect r = deviceBox(x1, y1, x2, y2);
    fillDevice(QRect(r.left(), r.top(), r.width(), 1), c);
    fillDevice(QRect(r.left(), r.bottom(), r.width(), 1), c);
    fillDevice(QRect(r.left(), r.top(), 1, r.height()), c);
    fillDevice(QRect(r.right(), r.top(), 1, r.height()), c);
}

void Surface::fillBox(float x1, float y1, float x2, float y2, Color c) { fillDevice(deviceBox(x1, y1, x2, y2), c); }

void Surface::paintPicture(const Picture& picture, float x, float y, float w, float h) {
    const int l = static_cast<int>(std::lround(deviceX(x)));
    const int t = static_cast<int>(std::lround(deviceY(y)));
    const QImage rendered = picture.renderedAt(pictureSize(w, h));
    if (rendered.isNull()) return;
    const QRect box = QRect(l, t, rendered.width(), rendered.height()).intersected(pixels_.rect());
    if (box.isEmpty()) return;
    // On bare ground (a card dealt, the first picture of a window) nearly all of the box changes: it goes to the
    // screen whole, without comparing it pixel by pixel.
    const bool onBareGround = !pixels_.holdsPixelsUnder(box);
    const QImage before = onBareGround ? QImage() : copyOf(box);
    pixels_.paint(box, [&](QPainter& p) { p.drawImage(QPoint(l, t), rendered); });
    if (onBareGround)
        touched(box);
    else
        touchedExactly(changedBetween(before, copyOf(box)).translated(box.topLeft()));
}

QImage Surface::copyOf(const QRect& deviceRect) const {
    QImage copy(deviceRect.size(), QImage::Format_RGB32);
    QPainter p(&copy);
    p.translate(-deviceRect.topLeft());
    pixels_.drawTo(p, deviceRect, 1.0);
    return copy;
}

namespace {

// Rows are looked at in bands this high, and changes this close along a band go to the screen as one: a card slid a
// few pixels on changes the edges of its figures, scattered all over it, and a box per changed pixel would cost
// the screen more than it saves.
constexpr int kBandRows = 4;
constexpr int kGapPixels = 8;

}  // namespace

QRegion Surface::changedBetween(const QImage& before, const QImage& after) {
    // Bands top to bottom, runs left to right, none overlapping: the region is made from them in one go.
    std::vector<QRect> changed;
    // The sizes are read once: each read is a call into the toolkit, which the loops below would make per pixel.
    const int width = before.width();
    const int height = before.height();
    std::vector<bool> column(static_cast<std::size_t>(width));
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        std::fill(column.begin(), column.end(), false);
        for (int y = top; y < top + rows; ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (a[x] != b[x]) column[static_cast<std::size_t>(x)] = true;
            }
        }
        for (int x = 0; x < width;) {
            if (!column[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x + 1;  // one past the last changed column of the run, gaps of a few pixels included
            for (int next = end; next < width && next < end + kGapPixels; ++next) {
                if (column[static_cast<std::size_t>(next)]) end = next + 1;
            }
            changed.emplace_back(x, top, end - x, rows);
            x = end;
        }
    }
    QRegion region;
    region.setRects(changed.data(), static_cast<int>(changed.size()));
    return region;
}

QSize Surface::pictureSize(float w, float h) const {
    return QSize(static_cast<int>(std::lround(deviceX(w))), static_cast<int>(std::lround(deviceY(h))));
}

Color Surface::pointColor(float x, float y) const {
    const int px = static_cast<int>(std::floor(deviceX(x)));
    const int py = static_cast<int>(std::floor(deviceY(y)));
    if (!pixels_.valid(px, py)) return -1;
    return fromQColor(QColor(pixels_.pixel(px, py)));
}

void Surface::printLine(const std::string& text) {
    // Measured at the dots per metre the text is painted with, so that it lands as it will look.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(dotsPerMeterX_);
    probe.setDotsPerMeterY(dotsPerMeterY_);
    const QFontMetricsF m(font(), &probe);
    const QString line = QString::fromStdString(text);
    const QPointF at(deviceX(currentX), deviceY(currentY));
    const QPointF baseline(at.x(), at.y() + m.ascent());
    const QRect box = QRectF(at, QSizeF(m.horizontalAdvance(line), m.height())).toAlignedRect();
    // Glyphs may reach past their advance: all of their ink is painted, and sent to the screen.
    const QRect ink = m.boundingRect(line).translated(baseline).toAlignedRect().adjusted(-2, -2, 2, 2);
    const QRect inked = box.united(ink);
    pixels_.paint(inked, [&](QPainter& p) {
        p.setFont(font());
        p.setPen(toQColor(foreColor_));
        p.drawText(baseline, line);
    });
    touched(inked);
    currentX = 0;
    currentY += static_cast<float>(m.height() / (pxPerUnitY_ * dpr_));
}

namespace {

constexpr std::size_t kMostBoxes = 8;
constexpr long long kNearPixels = 64 * 64;

long long area(const QRect& r) { return 1LL * r.width() * r.height(); }

long long joiningCost(const QRect& a, const QRect& b) { return area(a.united(b)) - area(a) - area(b); }

// Two boxes are near one another when joining them repaints few pixels that neither holds, few beside their own.
bool near(const QRect& a, const QRect& b) { return joiningCost(a, b) <= std::min(kNearPixels, area(a) + area(b)); }

}  // namespace

void Surface::touched(const QRect& deviceRect) {
    // Only what changed goes to the screen: a slide repaints a card's strip, and a card dealt to a hand and one
    // laid on the table make two small boxes, not one box over the window between them.
    const QRect r = toWidget(deviceRect);
    QRect* nearest = nullptr;
    for (QRect& d : dirty_) {
        if (d.contains(r)) return;
        if (!nearest || joiningCost(d, r) < joiningCost(*nearest, r)) nearest = &d;
    }
    if (nearest && (near(*nearest, r) || dirty_.size() >= kMostBoxes)) {
        *nearest = nearest->united(r);
        update(*nearest);
        return;
    }
    dirty_.push_back(r);
    update(r);
}

void Surface::touchedExactly(const QRegion& device) {
    if (device.isEmpty()) return;
    QRegion widget;
    for (const QRect& r : device) widget += toWidget(r);
    update(widget);
}

QRect Surface::toWidget(const QRect& deviceRect) const {
    const QRect r = QRectF(QRectF(deviceRect).topLeft() / dpr_, QRectF(deviceRect).size() / dpr_).toAlignedRect();
    // Drawn to a screen of another scale, a pixel's neighbours blend into it.
    return dpr_ == 1.0 ? r : r.adjusted(-1, -1, 1, 1);
}

void Surface::paintEvent(QPaintEvent* e) {
    dirty_.clear();
    QPainter p(this);
    // The image holds device pixels; drawn over the widget's logical size it lands on them one to one.
    for (const QRect& r : e->region()) {
        const QRectF target = QRectF(r).intersected(QRectF(0, 0, width(), height()));
        pixels_.drawTo(p, QRectF(target.topLeft() * dpr_, target.size() * dpr_).toAlignedRect(), dpr_);
    }
}

void Surface::resizeEvent(QResizeEvent*) { resizeImage(); }

void Surface::resizeImage() {
    const qreal dpr = devicePixelRatioF();
    const QSize size = (QSizeF(std::max(width(), 1), std::max(height(), 1)) * dpr).toSize();
    if (pixels_.size() == size && dpr_ == dpr) return;
    const bool hadPicture = !pixels_.size().isEmpty();
    // Text printed on the surface comes out at the size the screen shows it.
    dotsPerMeterX_ = static_cast<int>(logicalDpiX() * dpr / 0.0254);
    dotsPerMeterY_ = static_cast<int>(logicalDpiY() * dpr / 0.0254);
    pixels_.reset(size, toQColor(backColor_).rgb(), dotsPerMeterX_, dotsPerMeterY_);
    dpr_ = dpr;
    if (hadPicture && onCleared) onCleared();
}

void Surface::mousePressEvent(QMouseEvent* e) {
    if (!onMouseDown) return;
    int16_t button = 1;
    if (e->button() == Qt::RightButton) button = 2;
    if (e->button() == Qt::MiddleButton) button = 4;
    int16_t shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF pos = e->position();
    onMouseDown(button, shift, static_cast<float>(pos.x() / pxPerUnitX_), static_cast<float>(pos.y() / pxPerUnitY_));
}

}  // namespace platform
