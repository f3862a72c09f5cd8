#pragma once

#include <functional>

namespace platform {

// Every wait of the game lets pending events run until its condition holds. Between events it sleeps on the
// event queue, so a waiting game costs almost no CPU.
class EventWait {
public:
    // Dispatches every pending event once, nested in the running handler, and returns.
    static void runPending();
    // Runs pending events at least once, then tests the condition; sleeps until the next event while it is false.
    static void until(const std::function<bool()>& done);
};

}  // namespace platform
