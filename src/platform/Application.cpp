#include "platform/Application.h"

#include <QApplication>

#include "platform/FontListReader.h"
#include "platform/MessageBus.h"

namespace platform {

Application::Application(int& argc, char** argv) {
    nameUnreachableMessageBus();
    FontListReader fonts;
    // A desktop-wide menu bar would also cost a message-bus probe at start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("Zerla");
    QApplication::setQuitOnLastWindowClosed(false);
    fonts.finish();
}

Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }

}  // namespace platform
