#include "platform/TextPanel.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace platform {
namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, TextPanel& panel) : QObject(parent), panel_(panel) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) panel_.click();
        return false;
    }

private:
    TextPanel& panel_;
};

}  // namespace

TextPanel::TextPanel(Form& form, std::string name, bool verticalScrollBar)
    : Control(form, std::move(name), -1), edit_(new QPlainTextEdit(parentSurface())) {
    edit_->setReadOnly(true);
    edit_->setFrameShape(QFrame::Box);
    edit_->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->viewport()->installEventFilter(new ClickFilter(edit_, *this));
    setWidget(edit_);
}

std::string TextPanel::text() const { return edit_->toPlainText().toStdString(); }
void TextPanel::setText(const std::string& text) { edit_->setPlainText(QString::fromStdString(text)); }

void TextPanel::setBackColor(Color c) {
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, toQColor(c));
    pal.setColor(QPalette::Text, Qt::black);
    edit_->setPalette(pal);
}

void TextPanel::click() {
    if (onClick) onClick();
}

}  // namespace platform
