#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace platform {

// A timer control: an Interval in milliseconds and Enabled; one tick per interval while enabled, delivered on the
// user-interface thread whenever pending events run.
class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr);

    int32_t interval() const { return interval_; }
    void setInterval(int32_t ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    std::function<void()> onTick;

    // Tests replace the clock: every timer then ticks as soon as events run, and each armed interval is reported.
    static void setInstantTicks(bool instant, std::function<void(int32_t interval)> observer = {});

private:
    void arm();

    QTimer timer_;
    int32_t interval_ = 0;
    bool enabled_ = false;
};

}  // namespace platform
