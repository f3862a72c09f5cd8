#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// Sound files made by the tests themselves.
namespace sound_files {

constexpr int kWaveRate = 44100;

// A one-track General MIDI song at 96 ticks a beat and the default 120 beats a minute: a piano plays `keys` one
// after another, loud, each held for `secondsEach` (to the nearest tick, 1/192 s).
QByteArray song(const std::vector<int>& keys, double secondsEach);

// A mono 16-bit WAV sound at kWaveRate held at one level: two plays that overlap add up to twice that level.
QByteArray levelWave(double seconds, std::int16_t level);

}  // namespace sound_files
