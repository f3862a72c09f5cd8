#include "platform/EventWait.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

void EventWait::runPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EventWait::until(const std::function<bool()>& done) {
    runPending();
    while (!done()) {
        // The condition only changes inside an event handler, so sleeping until one arrives loses nothing.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace platform
