#pragma once

#include <functional>

// Lets the events pending after a showing, a resize or a click run, `rounds` times over: one event often posts
// the next (a show posts the resize, the resize the repaint).
void settle(int rounds = 5);

// Lets events run until `done` holds, for `milliseconds` at most, resting a moment between rounds while something
// outside the events works (the window manager, an audio thread); whether it came to hold.
bool settleUntil(const std::function<bool()>& done, int milliseconds = 20000);
