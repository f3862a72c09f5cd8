#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>

namespace platform {

// SDL_mixer has a single music stream for the whole program. This keeps track of the song that
// holds it, so that only a song that ends by itself is reported, and only to whoever started it.
// All calls come from the user-interface thread.
class MusicStream {
public:
    // Plays `music` once from its start, silently halting whatever played before. `onEnd` runs
    // on the user-interface thread, as a queued event, when the song ends by itself. Returns the
    // song's ticket for stop(), or 0 when it could not start.
    static std::uint64_t start(Mix_Music* music, std::function<void()> onEnd);

    // Halts the song of `ticket` if it still holds the stream. No end is reported for it, not
    // even one that the audio thread has already posted.
    static void stop(std::uint64_t ticket);

private:
    static void halt();
    static void endedOnAudioThread();
    static void deliverEnd(std::uint64_t ticket);
};

}  // namespace platform
