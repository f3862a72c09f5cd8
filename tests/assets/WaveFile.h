#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A RIFF WAVE file read the way a strict player reads it: chunk by chunk, PCM only.
class WaveFile {
public:
    static WaveFile read(const std::string& path);

    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int bitsPerSample() const { return bitsPerSample_; }
    double seconds() const;
    int peak() const;                                                 // largest absolute 16-bit sample
    const std::vector<int16_t>& samples() const { return samples_; }  // interleaved

private:
    std::string error_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int bitsPerSample_ = 0;
    std::vector<int16_t> samples_;
};
