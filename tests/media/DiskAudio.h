#pragma once

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <vector>

// What the mixer plays, read back: SDL's disk driver writes every mixed sample to a file, a buffer
// at a time with a short pause between, so audio time is read off the file's length rather than
// the clock.
namespace disk_audio {

// Points SDL at the disk driver; before the sound device opens.
void install();

// Bytes of sound written so far.
qint64 position();

// The 16-bit samples written since `position`, all channels interleaved.
std::vector<std::int16_t> samplesSince(qint64 position);

// Seconds of sound in `sampleCount` interleaved samples.
double seconds(std::size_t sampleCount);

// Lets pending events run until `done` holds or `audioSeconds` more of sound have been written.
void runEvents(double audioSeconds, const std::function<bool()>& done = {});

// Lets `audioSeconds` of sound be written while no event runs.
void waitWithoutEvents(double audioSeconds);

}  // namespace disk_audio
