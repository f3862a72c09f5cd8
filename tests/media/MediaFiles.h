#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Sound files made by the tests themselves.
namespace media_files {

constexpr int kWaveRate = 44100;

// A mono 16-bit sound held at one level: two plays that overlap add up to twice that level.
QByteArray levelWav(double seconds, std::int16_t level);

// A one-track MIDI song: a piano plays four loud notes, a quarter of a second each.
QByteArray shortSong();

void write(const QString& path, const QByteArray& bytes);

}  // namespace media_files
