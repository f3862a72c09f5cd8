/*
 * Drives the Qt event loop by hand for tests, either for a fixed number of passes or until a
 * condition holds or time runs out.
 */
#include "Settle.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

void settle(int rounds) {
    for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents();
}

bool settleUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer patience(milliseconds);
    while (!done() && !patience.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    // The condition is checked once more after the loop, so a condition that comes true right at
    // the deadline still counts as reached.
    return done();
}
