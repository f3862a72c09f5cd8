#include "platform/media/MusicTrack.h"

#include <cstring>
#include <fstream>
#include <utility>

#include "platform/media/AudioSystem.h"
#include "platform/media/MusicStream.h"

namespace platform {

namespace {

// SDL_mixer takes almost any bytes for music, and a garbage song may never end or may end at once
// in silence; only a file laid out as a standard MIDI file is handed to it: its header chunk with
// a known format, at least one track and a time division, then a track chunk.
bool looksLikeMidi(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[14] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    const auto word = [&](int at) { return std::uint32_t{header[at]} << 8 | header[at + 1]; };
    const std::uint32_t length = word(4) << 16 | word(6);
    if (std::memcmp(header, "MThd", 4) != 0 || length < 6) return false;
    if (word(8) > 2 || word(10) == 0 || word(12) == 0) return false;
    char track[4] = {};
    file.seekg(std::streamoff{8} + length);
    return file.read(track, sizeof track) && std::memcmp(track, "MTrk", 4) == 0;
}

}  // namespace

MusicTrack::MusicTrack(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}

MusicTrack::~MusicTrack() { close(); }

void MusicTrack::open(const std::string& path) {
    close();
    if (!AudioSystem::ready() || !looksLikeMidi(path)) return;
    music_ = Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_MID, 1);
}

void MusicTrack::play() {
    if (music_ == nullptr || ticket_ != 0) return;
    ticket_ = MusicStream::start(music_, onEnd_);
}

void MusicTrack::close() {
    if (music_ == nullptr) return;
    MusicStream::stop(ticket_);
    Mix_FreeMusic(music_);
    music_ = nullptr;
    ticket_ = 0;
}

}  // namespace platform
