/*
 * Exports the sound library's entry table, whose single entry point returns the address of one
 * static table. Songs get a MusicTrack, sounds get a WaveClip, and starting goes to
 * AudioSystem::start.
 */
#include "platform/media/AudioSystem.h"
#include "platform/media/MusicTrack.h"
#include "platform/media/SoundEntry.h"
#include "platform/media/WaveClip.h"

namespace {

std::unique_ptr<platform::MediaPlayer> newSongPlayer(std::function<void()> onEnd) {
    return std::make_unique<platform::MusicTrack>(std::move(onEnd));
}

std::unique_ptr<platform::MediaPlayer> newSoundPlayer() { return std::make_unique<platform::WaveClip>(); }

// The order of the initializers follows SoundEntry's fields: start, newSongPlayer, newSoundPlayer.
const platform::SoundEntry entry{&platform::AudioSystem::start, &newSongPlayer, &newSoundPlayer};

}  // namespace

// Default visibility keeps this name findable by dlsym, which loads the library by this name.
extern "C" __attribute__((visibility("default"))) const platform::SoundEntry* zerla_sound_entry() { return &entry; }
