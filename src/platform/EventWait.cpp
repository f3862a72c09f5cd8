/*
 * Runs nested event processing, with one program-wide count of running waits; until adds itself to
 * that count, so admitted refuses any wait started from a handler inside it.
 */
#include "platform/EventWait.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "platform/Log.h"

namespace platform {

namespace {
int runningWaits = 0;
}  // namespace

void EventWait::runPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool EventWait::admitted() {
    if (runningWaits == 0) return true;
    qCCritical(zerlaLog) << "a wait was started inside another wait: refused";
    Q_ASSERT_X(false, "EventWait", "a second chain of waits");
    return false;
}

bool EventWait::until(const std::function<bool()>& done) {
    if (!admitted()) return false;
    struct Running {
        // The guard's destructor lowers the count even when the condition throws, so a later wait
        // is admitted again.
        Running() { ++runningWaits; }
        ~Running() { --runningWaits; }
    } running;
    runPending();
    while (!done()) {
        // The condition only changes inside an event handler, so sleeping until one arrives loses nothing.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace platform
