/*
 * A read-only plain-text box whose alignment and background can be set, and which reports each
 * mouse press on its text area through onClick.
 */
#include "platform/TextPanel.h"

#include <QEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace platform {
namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, TextPanel& panel) : QObject(parent), panel_(panel) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Returning false lets the press go on to the text box, so selection and scrolling still
        // work; the press is only watched.
        if (e->type() == QEvent::MouseButtonPress) panel_.click();
        return false;
    }

private:
    TextPanel& panel_;
};

}  // namespace

TextPanel::TextPanel(Form& form, std::string name, bool verticalScrollBar)
    : Control(form, std::move(name), -1), edit_(new QTextEdit(parentSurface())) {
    edit_->setReadOnly(true);
    edit_->setAcceptRichText(false);
    edit_->setFrameShape(QFrame::Box);
    edit_->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter sits on the viewport, where the text box receives its mouse presses; parented to
    // the box, it is deleted with it.
    edit_->viewport()->installEventFilter(new ClickFilter(edit_, *this));
    setWidget(edit_);
}

std::string TextPanel::text() const { return edit_->toPlainText().toStdString(); }
void TextPanel::setText(const std::string& text) {
    edit_->setPlainText(QString::fromStdString(text));
    // New text replaces the document's blocks and their alignment, so the last alignment chosen is
    // applied again.
    setCentred(centred_);
}

void TextPanel::setCentred(bool centred) {
    centred_ = centred;
    QTextCursor all(edit_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    all.mergeBlockFormat(format);
}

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
