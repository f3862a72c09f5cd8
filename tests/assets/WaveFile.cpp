/*
 * Parses a RIFF WAVE file held wholly in memory into a WaveFile, leaving a message in error_ at
 * the first problem and returning there. read loads every byte, checks the RIFF/WAVE header and
 * the declared size, then walks the chunks, taking format fields from a "fmt " chunk and 16-bit
 * samples from a "data" chunk that comes after it. seconds and peak work only on the format and
 * samples that read stored.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// The top byte is widened to uint32_t before its shift so bit 31 is not set through a signed int.
uint32_t le32(const std::vector<unsigned char>& d, size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

uint16_t le16(const std::vector<unsigned char>& d, size_t at) { return static_cast<uint16_t>(d[at] | d[at + 1] << 8); }

}  // namespace

WaveFile WaveFile::read(const std::string& path) {
    WaveFile wave;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
        std::string(d.begin() + 8, d.begin() + 12) != "WAVE") {
        wave.error_ = "not a RIFF WAVE file";
        return wave;
    }
    // The RIFF size counts everything after the first eight bytes, so a 44-byte file must declare
    // 36.
    if (le32(d, 4) + 8 != d.size()) {
        wave.error_ = "RIFF size does not match the file";
        return wave;
    }
    bool haveFormat = false;
    bool haveData = false;
    for (size_t at = 12; at + 8 <= d.size();) {
        const std::string id(d.begin() + at, d.begin() + at + 4);
        const uint32_t size = le32(d, at + 4);
        // A chunk claiming more bytes than remain ends the parse, naming the chunk's id.
        if (at + 8 + size > d.size()) {
            wave.error_ = "chunk '" + id + "' runs past the end";
            return wave;
        }
        // Format fields sit at fixed offsets from the chunk body: tag at 0, channels at 2, rate at
        // 4, bits at 14; shorter chunks are skipped.
        if (id == "fmt " && size >= 16) {
            if (le16(d, at + 8) != 1) {
                wave.error_ = "not PCM";
                return wave;
            }
            wave.channels_ = le16(d, at + 10);
            wave.sampleRate_ = static_cast<int>(le32(d, at + 12));
            wave.bitsPerSample_ = le16(d, at + 22);
            haveFormat = true;
        } else if (id == "data" && haveFormat && wave.bitsPerSample_ == 16) {
            // Only whole 16-bit pairs are read; an odd trailing byte is dropped.
            for (size_t i = at + 8; i + 1 < at + 8 + size; i += 2)
                wave.samples_.push_back(static_cast<int16_t>(le16(d, i)));
            haveData = true;
        }
        // Chunk bodies are padded to even length: a 3-byte chunk at 12 moves on to 12 + 8 + 3 + 1
        // = 24.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) wave.error_ = "no 16-bit format and data chunks";
    return wave;
}

double WaveFile::seconds() const {
    if (channels_ <= 0 || sampleRate_ <= 0) return 0;
    // Samples are interleaved, so 88200 samples, 2 channels and 44100 Hz give 1.0 second.
    return static_cast<double>(samples_.size()) / channels_ / sampleRate_;
}

int WaveFile::peak() const {
    int peak = 0;
    // Widened to int before abs so -32768 gives 32768 without overflow.
    for (int16_t s : samples_) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}
