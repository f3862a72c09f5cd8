/*
 * Shows a PictureBox's picture through a private widget that renders it at the control's
 * device-pixel size, so Picture's cache serves the same image that prepare() was asked for, and
 * then draws it back at the widget's logical size. Presses report the control's index.
 */
#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {
namespace {

class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, PictureBox& owner) : QWidget(parent), owner_(owner) {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage image = owner_.picture().renderedAt(owner_.devicePixels());
        if (image.isNull()) return;
        QPainter p(this);
        p.drawImage(QRectF(0, 0, width(), height()), image);
    }
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        if (owner_.onClick) owner_.onClick(owner_.index());
    }

private:
    PictureBox& owner_;
};

}  // namespace

PictureBox::PictureBox(Form& form, std::string name, int16_t index) : Control(form, std::move(name), index) {
    setWidget(new PictureWidget(parentSurface(), *this));
}

QSize PictureBox::devicePixels() const {
    const QWidget* w = widget();
    // For example, a 100x50 widget at ratio 1.5 asks for 150x75 pixels; with no widget the size is
    // empty, which renderedAt refuses.
    return w ? (QSizeF(w->size()) * w->devicePixelRatioF()).toSize() : QSize();
}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    if (QWidget* w = widget()) w->update();
}

std::unique_ptr<PictureBox> PictureBox::copyAs(int16_t index) const {
    auto copy = std::make_unique<PictureBox>(*form(), name(), index);
    copy->copyPlaceFrom(*this);
    copy->setPicture(picture_);
    copy->onClick = onClick;
    return copy;
}

}  // namespace platform
