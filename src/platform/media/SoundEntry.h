#pragma once

#include <functional>
#include <memory>

#include "platform/media/MediaPlayer.h"

namespace platform {

// What the sound library (SDL_mixer and FluidSynth under our players) offers the program.
struct SoundEntry {
    // Readies the sound system: as slow as opening a connection to the desktop's sound server, so it is done off
    // the window's thread. Thread-safe; false when there is no sound system.
    bool (*start)();
    // A MIDI song player; `onEnd` runs on the window's thread when a song ends by itself.
    std::unique_ptr<MediaPlayer> (*newSongPlayer)(std::function<void()> onEnd);
    // A player of a short WAV sound.
    std::unique_ptr<MediaPlayer> (*newSoundPlayer)();
};

}  // namespace platform

// The library's one symbol, looked up by name when the program loads the library.
extern "C" const platform::SoundEntry* zerla_sound_entry();
