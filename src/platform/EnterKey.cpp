/*
 * Installs a filter on a button that turns Return and Enter presses into clicks and consumes them;
 * the filter is the button's child, so it is destroyed with the button.
 */
#include "platform/EnterKey.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace platform {
namespace {

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QAbstractButton& button) : QObject(&button), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        button_.click();
        return true;
    }

private:
    QAbstractButton& button_;
};

}  // namespace

void pressOnEnter(QAbstractButton& button) { button.installEventFilter(new EnterPresses(button)); }

}  // namespace platform
