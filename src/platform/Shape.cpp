/*
 * Draws a rounded border on a transparent widget that lets mouse presses through to what lies
 * below; a Shape control only wraps one such widget.
 */
#include "platform/Shape.h"

#include <QPainter>

namespace platform {
namespace {

class FrameWidget : public QWidget {
public:
    FrameWidget(QWidget* parent, QColor border, int borderWidth)
        : QWidget(parent), border_(border), borderWidth_(borderWidth) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is centred on the path, so insetting by half its width keeps the whole stroke
        // inside the widget: a 3-pixel border is inset 1.5 pixels.
        const qreal inset = borderWidth_ / 2.0;
        p.setPen(QPen(border_, borderWidth_));
        p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 6, 6);
    }

private:
    QColor border_;
    int borderWidth_;
};

}  // namespace

Shape::Shape(Form& form, std::string name, Color border, int borderWidthPixels) : Control(form, std::move(name), -1) {
    setWidget(new FrameWidget(parentSurface(), toQColor(border), borderWidthPixels));
}

}  // namespace platform
