#pragma once

#include <QObject>
#include <functional>

#include "platform/media/SoundEntry.h"

namespace platform {

// The sound library: SDL_mixer and FluidSynth under our players. Linked into the binary it is there at once (the
// tests link it). The game loads it instead from its own folder, on a thread of its own, once the first window has
// shown its first picture: loading SDL_mixer, FluidSynth and the libraries they need, and starting the sound
// system, take longer than showing the first window, which need not wait for them, and would slow it beside it.
// Commands given meanwhile wait in their order. A program that cannot load it plays muted.
class SoundLibrary {
public:
    // The file the game loads, beside its binary.
    static constexpr const char* kFileName = "libzerla-sound.so";

    // Starts loading it, once; returns at once.
    static void load();

    // Runs `ready` on the window's thread with the library's entry, or with none when it cannot be loaded: at once
    // when it is loaded already, else once it is, unless `owner` is gone by then.
    static void whenLoaded(QObject* owner, std::function<void(const SoundEntry*)> ready);
};

}  // namespace platform
