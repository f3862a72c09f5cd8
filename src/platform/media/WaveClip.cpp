#include "platform/media/WaveClip.h"

#include <cstring>
#include <fstream>

#include "platform/media/AudioSystem.h"

namespace platform {

namespace {

// SDL_mixer would also decode a song, or any bytes it takes for one, into a sound, and may hang at
// it on the user-interface thread; the card sound is a WAV file, so nothing else is loaded.
bool looksLikeWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char header[12] = {};
    return file.read(header, sizeof header) && std::memcmp(header, "RIFF", 4) == 0 &&
           std::memcmp(header + 8, "WAVE", 4) == 0;
}

}  // namespace

WaveClip::~WaveClip() { close(); }

void WaveClip::open(const std::string& path) {
    close();
    if (!AudioSystem::ready() || !looksLikeWav(path)) return;
    chunk_ = Mix_LoadWAV(path.c_str());
}

void WaveClip::play() {
    if (chunk_ == nullptr) return;
    haltOwnChannel();
    channel_ = Mix_PlayChannel(-1, chunk_, 0);
}

void WaveClip::close() {
    if (chunk_ == nullptr) return;
    haltOwnChannel();
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

// The channel of our last play may have been handed to another sound since it finished.
void WaveClip::haltOwnChannel() {
    if (channel_ >= 0 && Mix_GetChunk(channel_) == chunk_) Mix_HaltChannel(channel_);
    channel_ = -1;
}

}  // namespace platform
