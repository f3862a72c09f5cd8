#include "platform/media/WaveClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/media/AudioSystem.h"

namespace platform {

namespace {

// The card sound is a snap. Anything much longer is no card sound, and decoded, resampled and held in memory it
// could take seconds of the window's time and gigabytes: such a file is refused before it is decoded.
constexpr double kLongestSeconds = 4.0;
constexpr std::uintmax_t kLargestFile = 2 * 1024 * 1024;

// SDL_mixer would also decode a song, or any bytes it takes for one, into a sound; the card sound is a short
// WAV file in a regular file (a FIFO would block), so nothing else is loaded. Its length is read off its header:
// the sound data's size over its frames a second times the bytes of a frame, as its format chunk gives them.
std::uint32_t little32(const unsigned char* at) {
    return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t{at[3]} << 24;
}

bool isShortWave(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestFile) return false;
    std::ifstream file(path, std::ios::binary);
    char riff[12] = {};
    if (!file.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return false;
    }
    std::uint64_t bytesPerSecond = 0;
    unsigned char chunk[16] = {};
    while (file.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::uint32_t length = little32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            return bytesPerSecond > 0 && static_cast<double>(length) / bytesPerSecond <= kLongestSeconds;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || !file.read(reinterpret_cast<char*>(chunk), 16)) return false;
            bytesPerSecond = std::uint64_t{little32(chunk + 4)} * (chunk[12] | chunk[13] << 8);
            file.seekg(length - 16 + (length & 1), std::ios::cur);
        } else {
            file.seekg(std::streamoff{length} + (length & 1), std::ios::cur);
        }
    }
    return false;
}

}  // namespace

WaveClip::~WaveClip() { close(); }

void WaveClip::open(const std::string& path) {
    close();
    // The sound is made ready for the device's format, so the device must be open, if only for a moment.
    if (!isShortWave(path)) {
        qCWarning(zerlaLog) << "the sound" << path.c_str() << "is no short WAV file: it stays silent";
        return;
    }
    if (!AudioSystem::wake()) return;
    chunk_ = Mix_LoadWAV(path.c_str());
    if (chunk_ == nullptr) qCWarning(zerlaLog) << "the sound" << path.c_str() << "could not be read:" << Mix_GetError();
    AudioSystem::settle();
}

void WaveClip::play() {
    if (chunk_ == nullptr || !AudioSystem::wake()) return;
    haltOwnChannel();
    channel_ = Mix_PlayChannel(-1, chunk_, 0);
    AudioSystem::settle();
}

void WaveClip::close() {
    if (chunk_ == nullptr) return;
    haltOwnChannel();
    AudioSystem::finishClosing();
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

// The channel of our last play may have been handed to another sound since it finished, or closed with the
// device.
void WaveClip::haltOwnChannel() {
    if (channel_ >= 0 && AudioSystem::isOpen() && Mix_GetChunk(channel_) == chunk_) Mix_HaltChannel(channel_);
    channel_ = -1;
}

}  // namespace platform
