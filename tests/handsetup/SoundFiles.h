#pragma once

#include <string>

// Sound files made by the tests, long enough to be still sounding when a test looks.
namespace sound_files {

// A MIDI song of one long note.
void writeSong(const std::string& path);

// A WAV sound of two seconds of a steady level.
void writeCardSound(const std::string& path);

}  // namespace sound_files
