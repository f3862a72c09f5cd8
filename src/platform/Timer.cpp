/*
 * Wraps a QTimer: setInterval and setEnabled both route through arm, which starts the real
 * interval, or, while the process-wide instant mode from setInstantTicks is on, reports the
 * interval to the observer and starts at zero.
 */
#include "platform/Timer.h"

namespace platform {
namespace {

struct InstantTicks {
    bool on = false;
    std::function<void(int32_t)> observer;
};

InstantTicks& instant() {
    static InstantTicks i;
    return i;
}

}  // namespace

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    // Ticks reach onTick only while the timer is enabled and a handler is set.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_ && onTick) onTick();
    });
}

void Timer::setInterval(int32_t ms) {
    interval_ = ms;
    // A disabled timer keeps the new interval for its next arm.
    if (enabled_) arm();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    if (on) {
        arm();
    } else {
        timer_.stop();
    }
}

void Timer::arm() {
    if (instant().on) {
        if (instant().observer) instant().observer(interval_);
        // A repeating zero-interval timer fires on each pass of the event loop, whatever interval_
        // holds.
        timer_.start(0);
        return;
    }
    // A zero interval never ticks, as a disabled timer would not.
    if (interval_ > 0) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void Timer::setInstantTicks(bool on, std::function<void(int32_t)> observer) {
    instant().on = on;
    instant().observer = std::move(observer);
}

}  // namespace platform
