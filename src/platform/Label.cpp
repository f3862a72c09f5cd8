/*
 * Wraps a centred QLabel on the form's surface as a Control. The two colours are kept in fields,
 * and applyColors writes them into the label's palette. Each colour setter and copyAs calls it
 * after changing a colour.
 */
#include "platform/Label.h"

#include <QLabel>

namespace platform {

Label::Label(Form& form, std::string name, int16_t index)
    : Control(form, std::move(name), index), label_(new QLabel(parentSurface())) {
    label_->setAlignment(Qt::AlignCenter);
    // Without a filled background the palette's Window colour, backColor_, would not show behind
    // the text.
    label_->setAutoFillBackground(true);
    setWidget(label_);
    applyColors();
}

std::string Label::caption() const { return label_->text().toStdString(); }
void Label::setCaption(const std::string& text) { label_->setText(QString::fromStdString(text)); }

void Label::setBackColor(Color c) {
    backColor_ = c;
    applyColors();
}

void Label::setForeColor(Color c) {
    foreColor_ = c;
    applyColors();
}

void Label::setFontSize(float points) {
    // The label's current font is changed and set back, so a size and a boldness set separately
    // both stay.
    QFont f = label_->font();
    f.setPointSizeF(points);
    label_->setFont(f);
}

void Label::setBold(bool bold) {
    QFont f = label_->font();
    f.setBold(bold);
    label_->setFont(f);
}

void Label::applyColors() {
    QPalette pal = label_->palette();
    pal.setColor(QPalette::Window, toQColor(backColor_));
    pal.setColor(QPalette::WindowText, toQColor(foreColor_));
    label_->setPalette(pal);
}

// The copy takes the font, alignment, caption and both colours, then applies the colours to its
// own palette.
std::unique_ptr<Label> Label::copyAs(int16_t index) const {
    auto copy = std::make_unique<Label>(*form(), name(), index);
    copy->copyPlaceFrom(*this);
    copy->label_->setFont(label_->font());
    copy->label_->setAlignment(label_->alignment());
    copy->setCaption(caption());
    copy->backColor_ = backColor_;
    copy->foreColor_ = foreColor_;
    copy->applyColors();
    return copy;
}

}  // namespace platform
