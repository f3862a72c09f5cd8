/*
 * Builds sound files in memory for the tests: a 16-bit mono WAV held at one level, and a small
 * one-track MIDI song. Little- and big-endian helpers append the fixed-width fields each format
 * needs. `write` puts either buffer on disk.
 */
#include "MediaFiles.h"

#include <QFile>
#include <QtEndian>

namespace media_files {

namespace {

// WAV fields are little-endian.
void appendLittle32(QByteArray& bytes, std::uint32_t value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void appendLittle16(QByteArray& bytes, std::uint16_t value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

// MIDI chunk lengths are big-endian.
void appendBig32(QByteArray& bytes, std::uint32_t value) {
    char raw[4];
    qToBigEndian(value, raw);
    bytes.append(raw, 4);
}

}  // namespace

QByteArray levelWav(double seconds, std::int16_t level) {
    // Fractions of a frame are dropped: 0.3 s gives 13230 frames, so the data takes 26460 bytes.
    const auto frames = static_cast<std::uint32_t>(seconds * kWaveRate);
    QByteArray wav("RIFF");
    // The RIFF size counts all bytes after these first eight: 36 header bytes plus the data, 26496
    // for 0.3 s.
    appendLittle32(wav, 36 + frames * 2);
    wav.append("WAVEfmt ");
    appendLittle32(wav, 16);
    appendLittle16(wav, 1);  // PCM
    appendLittle16(wav, 1);  // mono
    appendLittle32(wav, kWaveRate);
    // Bytes a second: one 2-byte sample for each frame.
    appendLittle32(wav, kWaveRate * 2);
    appendLittle16(wav, 2);
    appendLittle16(wav, 16);
    wav.append("data");
    appendLittle32(wav, frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        appendLittle16(wav, static_cast<std::uint16_t>(level));
    return wav;
}

QByteArray shortSong() {
    QByteArray track;
    track.append("\x00\xC0\x00", 3);  // piano
    for (const char key : {60, 64, 67, 72}) {
        const char noteOn[] = {0x00, '\x90', key, 0x7F};   // at once, loud
        const char noteOff[] = {0x30, '\x80', key, 0x40};  // 48 ticks later
        track.append(noteOn, 4).append(noteOff, 4);
    }
    track.append("\x00\xFF\x2F\x00", 4);  // end of track
    QByteArray song("MThd");
    appendBig32(song, 6);
    song.append("\x00\x00\x00\x01\x00\x60", 6);  // format 0, one track, 96 ticks a beat
    song.append("MTrk");
    // The track is built first so that its length is known here.
    appendBig32(song, track.size());
    return song + track;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // If the file cannot be opened, nothing is written and nothing is reported.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace media_files
