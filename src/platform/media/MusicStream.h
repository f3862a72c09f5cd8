#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The program has a single music stream. This keeps track of the song that holds it, so that only a song that
// ends by itself is reported, and only to whoever started it. All calls come from the user-interface thread; the
// work goes to the music engine.
class MusicStream {
public:
    // Readies the stream for the opened mixer, on the user-interface thread, once. The music engine starts with
    // the first song.
    static void attach(int sampleRate);

    // Hands the song file at `path` to the engine and returns its number for the calls below.
    static std::uint64_t open(const std::string& path);

    // Plays the song once from its start, silently halting whatever played before. `onEnd` runs on the
    // user-interface thread, as a queued event, when the song ends by itself.
    static void start(std::uint64_t song, std::function<void()> onEnd);

    // Halts the song if it still holds the stream, and forgets it. No end is reported for it, not even one that
    // the audio thread has already posted.
    static void close(std::uint64_t song);

    // Whether a started song holds the stream: it has neither ended nor been closed.
    static bool playing();

private:
    static void endedOnAudioThread(std::uint64_t song);
    static void deliverEnd(std::uint64_t song);
};

}  // namespace platform
