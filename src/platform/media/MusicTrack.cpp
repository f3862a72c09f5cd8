#include "platform/media/MusicTrack.h"

#include <utility>

#include "platform/media/AudioSystem.h"
#include "platform/media/MusicStream.h"

namespace platform {

MusicTrack::MusicTrack(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}

MusicTrack::~MusicTrack() { close(); }

// The file is read and checked on the music engine's thread: a song that is no sound MIDI file stays silent.
void MusicTrack::open(const std::string& path) {
    close();
    if (AudioSystem::ready()) song_ = MusicStream::open(path);
}

void MusicTrack::play() {
    if (song_ == 0 || started_) return;
    started_ = true;
    MusicStream::start(song_, onEnd_);
}

void MusicTrack::close() {
    if (song_ == 0) return;
    MusicStream::close(song_);
    song_ = 0;
    started_ = false;
}

}  // namespace platform
