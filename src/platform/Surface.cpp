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
    fillDevice(image_.rect(), backColor_);
    currentX = 0;
    currentY = 0;
}

void Surface::setBackColor(Color c) {
    backColor_ = c;
    clear();
}

void Surface::drawLine(float x1, float y1, float x2, float y2, Color c) {
    const QRect r = deviceBox(x1, y1, x2, y2);
    if (r.width() == 1 || r.height() == 1) {
        // Straight lines are the wipe's sweep: hundreds at a time, so they skip the painter.
        fillDevice(r, c);
        return;
    }
    QPainter p(&image_);
    p.setPen(QPen(toQColor(c), 0));
    p.drawLine(QPointF(std::floor(deviceX(x1)) + 0.5, std::floor(deviceY(y1)) + 0.5),
               QPointF(std::floor(deviceX(x2)) + 0.5, std::floor(deviceY(y2)) + 0.5));
    touched(r);
}

void Surface::fillDevice(const QRect& r, Color c) {
    const QRect clipped = r.intersected(image_.rect());
    if (clipped.isEmpty()) return;
    const QRgb rgb = toQColor(c).rgb();
    const auto differs = [rgb](QRgb p) { return p != rgb; };
    const auto same = [rgb](QRgb p) { return p == rgb; };
    // Only the runs whose colour changes go to the screen: a new hand's clear repaints where the last hand's cards
    // lay, not the whole green table. The runs of neighbouring rows join into a few boxes.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        QRgb* const end = line + clipped.right() + 1;
        for (QRgb* run = std::find_if(line + clipped.left(), end, differs); run != end;) {
            QRgb* const runEnd = std::find_if(run, end, same);
            std::fill(run, runEnd, rgb);
            touched(QRect(static_cast<int>(run - line), y, static_cast<int>(runEnd - run), 1));
            run = std::find_if(runEnd, end, differs);
        }
    }
}

void Surface::drawBox(float x1, float y1, float x2, float y2, Color c) {
    const QRect r = deviceBox(x1, y1, x2, y2);
    QPainter p(&image_);
    const QColor q = toQColor(c);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), q);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), q);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), q);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), q);
    touched(r);
}

void Surface::fillBox(float x1, float y1, float x2, float y2, Color c) { fillDevice(deviceBox(x1, y1, x2, y2), c); }

void Surface::paintPicture(const Picture& picture, float x, float y, float w, float h) {
    const int l = static_cast<int>(std::lround(deviceX(x)));
    const int t = static_cast<int>(std::lround(deviceY(y)));
    const QImage rendered = picture.renderedAt(pictureSize(w, h));
    if (rendered.isNull()) return;
    QPainter p(&image_);
    p.drawImage(QPoint(l, t), rendered);
    touched(QRect(l, t, rendered.width(), rendered.height()));
}

QSize Surface::pictureSize(float w, float h) const {
    return QSize(static_cast<int>(std::lround(deviceX(w))), static_cast<int>(std::lround(deviceY(h))));
}

Color Surface::pointColor(float x, float y) const {
    const int px = static_cast<int>(std::floor(deviceX(x)));
    const int py = static_cast<int>(std::floor(deviceY(y)));
    if (!image_.valid(px, py)) return -1;
    return fromQColor(QColor(image_.pixel(px, py)));
}

void Surface::printLine(const std::string& text) {
    QPainter p(&image_);
    p.setFont(font());
    p.setPen(toQColor(foreColor_));
    const QFontMetricsF m(font(), &image_);
    const QString line = QString::fromStdString(text);
    const QPointF at(deviceX(currentX), deviceY(currentY));
    p.drawText(QPointF(at.x(), at.y() + m.ascent()), line);
    touched(QRectF(at, QSizeF(m.horizontalAdvance(line), m.height())).toAlignedRect());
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
    const QRect r = QRectF(QRectF(deviceRect).topLeft() / dpr_, QRectF(deviceRect).size() / dpr_)
                        .toAlignedRect()
                        .adjusted(-1, -1, 1, 1);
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

void Surface::paintEvent(QPaintEvent* e) {
    dirty_.clear();
    QPainter p(this);
    // The image holds device pixels; drawn over the widget's logical size it lands on them one to one.
    for (const QRect& r : e->region()) {
        const QRectF target = QRectF(r).intersected(QRectF(0, 0, width(), height()));
        const QRectF source(target.topLeft() * dpr_, target.size() * dpr_);
        p.drawImage(target, image_, source);
    }
}

void Surface::resizeEvent(QResizeEvent*) { resizeImage(); }

void Surface::resizeImage() {
    const qreal dpr = devicePixelRatioF();
    const QSize size = (QSizeF(std::max(width(), 1), std::max(height(), 1)) * dpr).toSize();
    if (image_.size() == size && dpr_ == dpr) return;
    QImage next(size, QImage::Format_RGB32);
    // Text printed on the image comes out at the size the screen shows it.
    next.setDotsPerMeterX(static_cast<int>(logicalDpiX() * dpr / 0.0254));
    next.setDotsPerMeterY(static_cast<int>(logicalDpiY() * dpr / 0.0254));
    next.fill(toQColor(backColor_));
    const bool hadPicture = !image_.isNull();
    image_ = next;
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
