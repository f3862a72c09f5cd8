#include "platform/media/SynthesizerLog.h"

#include <fluidsynth.h>

#include <chrono>
#include <mutex>

#include "platform/Log.h"

namespace platform {

namespace {

constexpr int kMessagesPerWindow = 5;
constexpr std::chrono::seconds kWindow{10};

// May run on the audio thread: it only takes its own lock, and only when the library has something to say.
void logMessage(int, const char* message, void*) {
    static std::mutex lock;
    static std::chrono::steady_clock::time_point windowStart;
    static int shown = 0;
    static int leftOut = 0;
    const std::lock_guard guard(lock);
    const auto now = std::chrono::steady_clock::now();
    if (now - windowStart >= kWindow) {
        if (leftOut > 0) qCWarning(zerlaLog) << "synthesizer:" << leftOut << "more messages left out";
        windowStart = now;
        shown = 0;
        leftOut = 0;
    }
    if (shown == kMessagesPerWindow) {
        ++leftOut;
        return;
    }
    ++shown;
    qCWarning(zerlaLog) << "synthesizer:" << message;
}

}  // namespace

void routeSynthesizerLog() {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) fluid_set_log_function(level, &logMessage, nullptr);
    for (const int level : {FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace platform
