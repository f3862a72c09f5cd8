/*
 * Shows a text in a modal box titled with the application's name, unless a handler has been set,
 * which then takes the text instead.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

std::function<void(const std::string&)>& handler() {
    // A function-local static, made on first use.
    static std::function<void(const std::string&)> h;
    return h;
}

}  // namespace

void MessageBox::show(QWidget* parent, const std::string& text) {
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok,
                    parent);
    // Blocks in its own event loop until the box is closed.
    box.exec();
}

void MessageBox::setHandler(std::function<void(const std::string&)> h) { handler() = std::move(h); }

}  // namespace platform
