#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "table/rules/Settings.h"

namespace zerla {

// Config.vrl: three numbers, one per line, each written as a blank (a minus sign when negative),
// the number, a blank and CR LF. Single-precision numbers keep at most 7 significant digits and
// drop trailing zeros and a bare point, so 2, 101 and 60 read " 2 ", " 101 ", " 60 ". From ten
// million on, and below 0.0001, the number is written with an exponent ("1e+07"), which the
// reader accepts too.
std::string formatSettingNumber(float number);

// The whole file: the play rate velocita / 10 worked out in single precision as the window holds it
// (velocita is 10, 20 or 30), the music choice, and the card size in percent as it was read.
std::string settingsFileText(std::uint8_t velocita, std::int16_t musicChoice, std::string_view cardPercentText);

// Reads the file's text (none when the file is missing or unreadable) into sound settings for a
// music folder of `songCount` songs. Blanks, tabs and line ends separate the numbers; the first
// three tokens are the rate, the music choice and the card percent, in that order, and whatever
// follows is ignored. Each token stands alone: one that is missing, is not a finite decimal number
// or is out of range gives its setting the default while the others are still read. The defaults:
// rate 2; music 101 when there are songs, else 0; card size 60 percent. A rate must be 1, 2 or 3,
// music 0, 101 (with songs) or 1..songCount, the card percent any positive number, whose text is kept
// to be written back as it was.
Settings readSettings(std::optional<std::string_view> fileText, int songCount);

// The card size factor the table is drawn with: scalacarte bounded to what leaves the table usable.
float drawnCardScale(float scalacarte);

}  // namespace zerla
