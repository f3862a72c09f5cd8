/*
 * Collects logged warnings by installing a Qt message handler for as long as the object lives.
 * Qt's handler is a plain function, so the static handle reaches the live instance through
 * file-level pointers. It always passes each message on to the handler that was installed before.
 */
#include "Warnings.h"

#include <QString>
#include <cstring>

namespace {

Warnings* listening = nullptr;
QtMessageHandler passOn = nullptr;

}  // namespace

Warnings::Warnings(const char* category) : category_(category), previous_(qInstallMessageHandler(&Warnings::handle)) {
    passOn = previous_;
    listening = this;
}

Warnings::~Warnings() {
    listening = nullptr;
    qInstallMessageHandler(previous_);
}

void Warnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    // A null category_ accepts every category.
    const bool inCategory =
        listening &&
        (!listening->category_ || (context.category && std::strcmp(context.category, listening->category_) == 0));
    if (warning && inCategory) {
        // Messages can come from any thread, so texts_ is only touched under the lock.
        const std::lock_guard guard(listening->lock_);
        listening->texts_.push_back(message.toStdString());
    }
    if (passOn) passOn(type, context, message);
}
