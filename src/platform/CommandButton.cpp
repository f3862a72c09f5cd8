#include "platform/CommandButton.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/EnterKey.h"

namespace platform {

CommandButton::CommandButton(Form& form, std::string name, int16_t index)
    : Control(form, std::move(name), index), button_(new QPushButton(parentSurface())) {
    // Reached by Tab in the window's tab order, pressed by Space or Enter.
    button_->setFocusPolicy(Qt::StrongFocus);
    pressOnEnter(*button_);
    // The caption wraps onto further lines when it does not fit, and shows as written, "&" and markup alike: it may
    // be a song's file name.
    text_ = new QLabel(button_);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(button_);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->addWidget(text_);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (onClick) onClick();
    });
    setWidget(button_);
}

std::string CommandButton::caption() const { return text_->text().toStdString(); }
void CommandButton::setCaption(const std::string& text) { text_->setText(QString::fromStdString(text)); }

void CommandButton::setBackColor(Color c) {
    button_->setStyleSheet(QString("QPushButton { background-color: %1; color: black; border: 1px solid #404040; "
                                   "border-radius: 3px; padding: 1px; }"
                                   "QPushButton:pressed { border: 2px inset #404040; }")
                               .arg(toQColor(c).name()));
}

void CommandButton::setFont(const std::string& family, float points, bool italic) {
    QFont f(QString::fromStdString(family));
    f.setPointSizeF(points);
    f.setItalic(italic);
    button_->setFont(f);
    // The caption is drawn by its own label, which a button with a style sheet does not pass its font on to.
    text_->setFont(f);
}

void CommandButton::setTabStop(bool on) { button_->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }

void CommandButton::click() { button_->click(); }

}  // namespace platform
