/*
 * Wraps a radio button as a game control. Each option adds its radio to a button group that comes
 * from the first element of its array, so the options exclude one another. Clicks report the
 * control's index through onClick, and caption, value and colours read and write the radio
 * directly.
 */
#include "platform/OptionButton.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "platform/EnterKey.h"

namespace platform {

OptionButton::OptionButton(Form& form, std::string name, int16_t index, OptionButton* groupOf)
    : Control(form, std::move(name), index), radio_(new QRadioButton(parentSurface())) {
    // Joining the first element's group rather than making a new one is what keeps the options
    // exclusive; the group is parented to the surface, which owns it.
    group_ = groupOf ? groupOf->group_ : new QButtonGroup(parentSurface());
    group_->addButton(radio_);
    // Tab reaches the group at its selected option, the arrow keys move the choice within it, Space or Enter
    // presses the focused one.
    radio_->setFocusPolicy(Qt::StrongFocus);
    pressOnEnter(*radio_);
    radio_->setAutoFillBackground(true);
    QObject::connect(radio_, &QRadioButton::clicked, radio_, [this] {
        if (onClick) onClick(this->index());
    });
    setWidget(radio_);
}

std::string OptionButton::caption() const { return radio_->text().toStdString(); }
void OptionButton::setCaption(const std::string& text) { radio_->setText(QString::fromStdString(text)); }
bool OptionButton::value() const { return radio_->isChecked(); }
void OptionButton::setValue(bool selected) { radio_->setChecked(selected); }

void OptionButton::setColors(Color back, Color fore) {
    QPalette pal = radio_->palette();
    pal.setColor(QPalette::Window, toQColor(back));
    pal.setColor(QPalette::Button, toQColor(back));
    pal.setColor(QPalette::WindowText, toQColor(fore));
    radio_->setPalette(pal);
}

void OptionButton::click() { radio_->click(); }

}  // namespace platform
