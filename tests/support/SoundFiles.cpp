/*
 * Builds MIDI and WAV files as bytes in memory for tests to write out. Both song makers build a
 * bare track body of events and pass it to oneTrackSong, which ends the track and adds the
 * format-0 file and track headers in front. levelWave writes a whole RIFF file by itself. Header
 * fields go through the endian helpers: big-endian for MIDI, little-endian for WAV.
 */
#include "SoundFiles.h"

#include <QtEndian>
#include <cmath>

namespace sound_files {

namespace {

constexpr int kTicksPerBeat = 96;
// At 120 beats a minute, two beats a second.
constexpr int kTicksPerSecond = 2 * kTicksPerBeat;

template <class T>
void appendLittle(QByteArray& bytes, T value) {
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

template <class T>
void appendBig(QByteArray& bytes, T value) {
    char raw[sizeof(T)];
    qToBigEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

// MIDI's variable-length number: seven bits a byte, most significant first, the high bit set on all but the last.
void appendQuantity(QByteArray& bytes, std::uint32_t value) {
    // The groups come out least significant first, so they are gathered and then written in
    // reverse. For 200, 0x48 and then 0x81 are gathered, and 0x81 0x48 is written. Zero gives the
    // single byte 0.
    QByteArray reversed(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) reversed.append(static_cast<char>(0x80 | (value & 0x7F)));
    for (auto b = reversed.rbegin(); b != reversed.rend(); ++b) bytes.append(*b);
}

QByteArray oneTrackSong(QByteArray track) {
    // This is appended before the length is taken, so the track size counts it.
    track.append("\x00\xFF\x2F\x00", 4);  // end of track
    QByteArray midi("MThd");
    appendBig<std::uint32_t>(midi, 6);
    appendBig<std::uint16_t>(midi, 0);  // format 0: one track
    appendBig<std::uint16_t>(midi, 1);
    appendBig<std::uint16_t>(midi, kTicksPerBeat);
    midi.append("MTrk");
    appendBig<std::uint32_t>(midi, static_cast<std::uint32_t>(track.size()));
    return midi + track;
}

}  // namespace

QByteArray song(const std::vector<int>& keys, double secondsEach) {
    // At 192 ticks a second, 0.5 s rounds to 96 ticks.
    const auto ticks = static_cast<std::uint32_t>(std::lround(secondsEach * kTicksPerSecond));
    QByteArray track("\x00\xC0\x00", 3);  // piano
    for (const int key : keys) {
        track.append('\x00').append('\x90').append(static_cast<char>(key)).append('\x7F');  // at once, loud
        appendQuantity(track, ticks);
        track.append('\x80').append(static_cast<char>(key)).append('\x40');
    }
    return oneTrackSong(track);
}

QByteArray noteFlood(int notes) {
    QByteArray track;
    for (int n = 0; n < notes; ++n) {
        // Skips channel 9, the General MIDI drum channel: n%15 from 0 to 8 maps to itself, 9 to 14
        // map to 10 to 15, and n of 15 starts over at channel 0.
        const int channel = n % 15 < 9 ? n % 15 : n % 15 + 1;
        track.append('\x00').append(static_cast<char>(0x90 | channel)).append(static_cast<char>(24 + n % 80));
        track.append('\x7F');
    }
    appendQuantity(track, kTicksPerSecond);
    track.append('\x80').append('\x18').append('\x40');
    return oneTrackSong(track);
}

QByteArray levelWave(double seconds, std::int16_t level, std::uint32_t rate) {
    const auto frames = static_cast<std::uint32_t>(seconds * kWaveRate);
    QByteArray wav("RIFF");
    // The RIFF size counts everything after its own field: 36 header bytes plus 2 bytes a frame,
    // so 0.5 s (22050 frames) gives 44136.
    appendLittle<std::uint32_t>(wav, 36 + frames * 2);
    wav.append("WAVEfmt ");
    appendLittle<std::uint32_t>(wav, 16);
    appendLittle<std::uint16_t>(wav, 1);  // PCM
    appendLittle<std::uint16_t>(wav, 1);  // mono
    appendLittle<std::uint32_t>(wav, rate);
    appendLittle<std::uint32_t>(wav, rate * 2);
    appendLittle<std::uint16_t>(wav, 2);
    appendLittle<std::uint16_t>(wav, 16);
    wav.append("data");
    appendLittle<std::uint32_t>(wav, frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) appendLittle<std::int16_t>(wav, level);
    return wav;
}

}  // namespace sound_files
