/*
 * Keeps the texts of plain warnings logged under the "zerla" category while an instance lives, by
 * installing its own Qt message handler. Every message still goes on to the previous handler,
 * which the destructor puts back.
 */
#include "ZerlaWarnings.h"

#include <QString>
#include <cstring>

namespace {

ZerlaWarnings* listening = nullptr;
QtMessageHandler passOn = nullptr;

}  // namespace

ZerlaWarnings::ZerlaWarnings() : previous_(qInstallMessageHandler(&ZerlaWarnings::handle)) {
    passOn = previous_;
    listening = this;
}

ZerlaWarnings::~ZerlaWarnings() {
    listening = nullptr;
    qInstallMessageHandler(previous_);
}

void ZerlaWarnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (listening && type == QtWarningMsg && context.category && std::strcmp(context.category, "zerla") == 0) {
        listening->texts_.push_back(message.toStdString());
    }
    if (passOn) passOn(type, context, message);
}
