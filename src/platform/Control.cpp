/*
 * Keeps each control's place as a pixel rectangle and converts it to the form's units on every
 * read and write, dividing or multiplying by the surface's pixels per unit. Each setter changes
 * the rectangle, then applyGeometry rounds its edges onto the widget, so the place may be set
 * before or after the widget exists. A control adds itself to its form when made and removes
 * itself when destroyed, unless it was detached first.
 */
#include "platform/Control.h"

#include <cmath>

#include "platform/Color.h"
#include "platform/Form.h"

namespace platform {

Control::Control(Form& form, std::string name, int16_t index) : form_(&form), name_(std::move(name)), index_(index) {
    form.addControl(this);
}

Control::~Control() {
    if (form_) form_->removeControl(this);
    // QPointer reads null when the widget has already been destroyed, and deleting null does
    // nothing.
    delete widget_.data();
}

QWidget* Control::parentSurface() const { return form_ ? &form_->surface() : nullptr; }

void Control::setWidget(QWidget* w) {
    widget_ = w;
    if (widget_) {
        // Named as the game names the control, element index and all: what a look at the widgets shows.
        const std::string shown = index_ >= 0 ? name_ + "(" + std::to_string(index_) + ")" : name_;
        widget_->setObjectName(QString::fromStdString(shown));
        // A widget set late still takes the visibility and place recorded before it existed.
        widget_->setVisible(visible_);
        applyGeometry();
    }
}

// With no form there is no scale, so the units are plain pixels.
float Control::unitX() const { return form_ ? form_->surface().pixelsPerUnitX() : 1.0f; }
float Control::unitY() const { return form_ ? form_->surface().pixelsPerUnitY() : 1.0f; }

float Control::left() const { return static_cast<float>(px_.x()) / unitX(); }
float Control::top() const { return static_cast<float>(px_.y()) / unitY(); }
float Control::width() const { return static_cast<float>(px_.width()) / unitX(); }
float Control::height() const { return static_cast<float>(px_.height()) / unitY(); }

void Control::setLeft(float v) {
    px_.moveLeft(double(v) * unitX());
    applyGeometry();
}
void Control::setTop(float v) {
    px_.moveTop(double(v) * unitY());
    applyGeometry();
}
void Control::setWidth(float v) {
    // A negative size clamps to zero pixels.
    px_.setWidth(std::max(0.0, double(v) * unitX()));
    applyGeometry();
}
void Control::setHeight(float v) {
    px_.setHeight(std::max(0.0, double(v) * unitY()));
    applyGeometry();
}

void Control::move(float left, float top) {
    px_.moveTo(double(left) * unitX(), double(top) * unitY());
    applyGeometry();
}

void Control::move(float left, float top, float width, float height) {
    px_ = QRectF(double(left) * unitX(), double(top) * unitY(), std::max(0.0, double(width) * unitX()),
                 std::max(0.0, double(height) * unitY()));
    applyGeometry();
}

// Bypasses the form's units: 1500 twips become 100 pixels at 15 twips per pixel.
void Control::setDesignTwips(int left, int top, int width, int height) {
    px_ = QRectF(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
    applyGeometry();
}

// Each of the four cases is answered here, so this version returns true.
bool Control::property(Property p, float& value) const {
    switch (p) {
        case Property::Left:
            value = left();
            break;
        case Property::Top:
            value = top();
            break;
        case Property::Width:
            value = width();
            break;
        case Property::Height:
            value = height();
            break;
    }
    return true;
}

bool Control::setProperty(Property p, float value) {
    switch (p) {
        case Property::Left:
            setLeft(value);
            break;
        case Property::Top:
            setTop(value);
            break;
        case Property::Width:
            setWidth(value);
            break;
        case Property::Height:
            setHeight(value);
            break;
    }
    return true;
}

void Control::setVisible(bool on) {
    visible_ = on;
    if (widget_) widget_->setVisible(on);
}

void Control::bringToFront() {
    if (widget_) widget_->raise();
}

void Control::setTabOrderBefore(const Control& next) {
    if (widget_ && next.widget_) QWidget::setTabOrder(widget_, next.widget_);
}

void Control::copyPlaceFrom(const Control& o) {
    px_ = o.px_;
    tag = o.tag;
    applyGeometry();
}

void Control::applyGeometry() {
    if (!widget_) return;
    // Rounding the edges, not the origin and size, keeps controls that meet in units meeting in
    // pixels: left 10.4 and right 20.6 give x 10 and width 11.
    const int l = static_cast<int>(std::lround(px_.left()));
    const int t = static_cast<int>(std::lround(px_.top()));
    const int r = static_cast<int>(std::lround(px_.right()));
    const int b = static_cast<int>(std::lround(px_.bottom()));
    // A zero-size rectangle still gets a one-pixel widget.
    widget_->setGeometry(l, t, std::max(r - l, 1), std::max(b - t, 1));
}

}  // namespace platform
