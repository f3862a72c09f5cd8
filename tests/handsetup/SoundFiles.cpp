/*
 * Writes the test sound files byte by byte, a MIDI song and a PCM WAV, with a helper appending the
 * little-endian fields; a file that cannot be opened is left unwritten without notice.
 */
#include "SoundFiles.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cstdint>

namespace sound_files {
namespace {

template <class T>
void appendLittle(QByteArray& bytes, T value) {
    // Converted into a local buffer so the bytes are in file order whatever the host's byte order.
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

void write(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace

void writeSong(const std::string& path) {
    // Format 0, one track, 96 ticks a beat; a piano note held for 8 beats.
    const char track[] = {0x00, '\xC0', 0x00, 0x00, '\x90', 60,     0x7F, '\x86',
                          0x00, '\x80', 60,   0x40, 0x00,   '\xFF', 0x2F, 0x00};
    QByteArray song("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk\x00\x00\x00", 21);
    // The track's length completes the header's chunk length in a single byte, so the track must
    // stay under 256 bytes; it has 16.
    song.append(static_cast<char>(sizeof track));
    song.append(track, sizeof track);
    write(path, song);
}

void writeCardSound(const std::string& path) {
    constexpr std::uint32_t kRate = 44100;
    constexpr std::uint32_t kFrames = 2 * kRate;
    QByteArray wav("RIFF");
    // RIFF size: 36 header bytes plus 88200 frames of 2 bytes each, 176436 in all.
    appendLittle<std::uint32_t>(wav, 36 + kFrames * 2);
    wav.append("WAVEfmt ");
    appendLittle<std::uint32_t>(wav, 16);
    appendLittle<std::uint16_t>(wav, 1);  // PCM
    appendLittle<std::uint16_t>(wav, 1);  // mono
    appendLittle<std::uint32_t>(wav, kRate);
    // Bytes per second for one 16-bit channel: 88200.
    appendLittle<std::uint32_t>(wav, kRate * 2);
    appendLittle<std::uint16_t>(wav, 2);
    appendLittle<std::uint16_t>(wav, 16);
    wav.append("data");
    appendLittle<std::uint32_t>(wav, kFrames * 2);
    for (std::uint32_t i = 0; i < kFrames; ++i) appendLittle<std::int16_t>(wav, 4000);
    write(path, wav);
}

}  // namespace sound_files
