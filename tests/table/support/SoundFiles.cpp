#include "SoundFiles.h"

#include <QtEndian>
#include <cstdint>

namespace sound_files {

namespace {

void append32(QByteArray& bytes, std::uint32_t v, bool bigEndian) {
    char b[4];
    if (bigEndian) {
        qToBigEndian(v, b);
    } else {
        qToLittleEndian(v, b);
    }
    bytes.append(b, 4);
}

void append16(QByteArray& bytes, std::uint16_t v, bool bigEndian) {
    char b[2];
    if (bigEndian) {
        qToBigEndian(v, b);
    } else {
        qToLittleEndian(v, b);
    }
    bytes.append(b, 2);
}

}  // namespace

QByteArray minuteLongSong() {
    // 96 ticks to the quarter at the default 120 beats a minute: 11520 ticks are a minute, 0xDA 0x00 as a
    // variable-length number.
    const QByteArray track = QByteArray::fromHex(
        "00c000"      // piano
        "00903c64"    // middle C on
        "da00803c40"  // a minute later, off
        "00ff2f00");  // end of track
    QByteArray song("MThd");
    append32(song, 6, true);
    append16(song, 0, true);  // one track
    append16(song, 1, true);
    append16(song, 96, true);  // ticks to the quarter
    song.append("MTrk");
    append32(song, static_cast<std::uint32_t>(track.size()), true);
    return song + track;
}

QByteArray cardSound() {
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = kRate / 2;
    QByteArray wav("RIFF");
    append32(wav, 36 + kSamples * 2, false);
    wav.append("WAVEfmt ");
    append32(wav, 16, false);
    append16(wav, 1, false);  // PCM
    append16(wav, 1, false);  // mono
    append32(wav, kRate, false);
    append32(wav, kRate * 2, false);
    append16(wav, 2, false);
    append16(wav, 16, false);
    wav.append("data");
    append32(wav, kSamples * 2, false);
    for (std::uint32_t i = 0; i < kSamples; ++i) append16(wav, 6000, false);
    return wav;
}

}  // namespace sound_files
