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

// A crafted song: `notes` loud piano notes all struck at its first tick, on every channel but the drums', then a
// second of nothing.
QByteArray noteFlood(int notes);

// A mono 16-bit WAV sound held at one level: two plays that overlap add up to twice that level. `seconds` counts at
// kWaveRate frames a second whatever `rate` its header claims.
QByteArray levelWave(double seconds, std::int16_t level, std::uint32_t rate = kWaveRate);

}  // namespace sound_files
