#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The program's one synthesizer, voicing MIDI songs into the mixer's music stream, under the card sound. Its own
// thread reads the soundfont once and then carries out the songs' loads, starts and closes in the order they were
// asked for: a song started before the font is read sounds as soon as it is. Callers only queue work. The audio
// thread renders under a lock that the engine's thread holds only to swap one song for another.
class MusicEngine {
public:
    // Starts the engine for a mixer that plays 16-bit stereo at `sampleRate`, voicing with the font at
    // `soundFont`; without one every song stays silent. `onEnd` runs on the audio thread with the number of a
    // song that ended by itself. Once per run.
    static void start(int sampleRate, const std::string& soundFont, std::function<void(std::uint64_t)> onEnd);

    // Reads the song file at `path` as song number `song`; a file that is no sound MIDI file stays silent.
    static void load(std::uint64_t song, const std::string& path);

    // Starts a loaded song from its beginning, silencing whichever song played. A song plays once.
    static void play(std::uint64_t song);

    // Silences the song if it plays, and forgets it.
    static void close(std::uint64_t song);

    // Whether no work is waiting and no song sounds: the device may then close.
    static bool quiet();

    // Whether the synthesizer has been made, and its soundfont read or asked for.
    static bool running();

    // How many times the soundfont has been read in this run.
    static int soundFontLoads();

    // The mixer's music hook: overwrites `stream`, which holds silence, with the playing song.
    static void mix(void* unused, std::uint8_t* stream, int bytes);
};

}  // namespace platform
