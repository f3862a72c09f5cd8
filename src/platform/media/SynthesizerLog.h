#pragma once

namespace platform {

// Sends the synthesizer library's own messages to the game's log instead of straight to the terminal: errors and
// warnings as warnings, at most a few every ten seconds (a broken song can make it repeat one message without
// end), and its chatter not at all. Call before the library is first used.
void routeSynthesizerLog();

}  // namespace platform
