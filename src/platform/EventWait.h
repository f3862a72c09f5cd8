#pragma once

#include <functional>

namespace platform {

// Every wait of the game lets pending events run until its condition holds. Between events it sleeps on the
// event queue, so a waiting game costs almost no CPU.
//
// One wait at a time. The game's pauses form one chain: an activation runs a hand, the hand waits for a click,
// a pause, a slide's tick or "GO", and each wait ends before the next begins. A handler that runs during a wait
// only records what happened (a field, a mark, a flag) and returns; it never waits itself. A second wait
// started inside a running one would be a second chain, and whichever ended first would cut the other short
// (two pauses share one timer): it is refused, and asserts in debug builds.
//
// The handlers that may run during a wait:
// - table window: the mouse (a hand card played, a table card marked or unmarked, panels hidden), the pause's
//   timer, the slide's tick, the chooser's options and "GO", the lamps, the rules and about panels, the menus
//   (play rate, music, rules, about, "&QUIT"), the end of a song, a resize, the close box;
// - score window: "CONTINUE" / "NEW GAME" (they start nothing while a hand is in progress), "QUIT", a resize,
//   the close box;
// - a showing of a window whose activation is running: its activation is queued until the running one ends.
class EventWait {
public:
    // Dispatches every pending event once, nested in the running handler, and returns.
    static void runPending();
    // Runs pending events at least once, then tests the condition; sleeps until the next event while it is false.
    // Returns false, at once, when asked from inside another wait.
    static bool until(const std::function<bool()>& done);
    // True when no wait is running, so a new one may start; otherwise reports the second chain (an assertion in
    // debug builds). A wait that arms a shared timer asks first, so a refused one leaves the timer alone.
    static bool admitted();
};

}  // namespace platform
