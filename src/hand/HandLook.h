#pragma once

#include "platform/Color.h"

// The colours and marks of a hand on the table.
namespace hand {

constexpr platform::Color kVerdeTavolo = 0x7000;   // the table's green
constexpr platform::Color kRossoSelezione = 0xFF;  // the frame of a marked card
constexpr platform::Color kNero = 0;
constexpr platform::Color kGiallo = 0xFFFF;
constexpr platform::Color kBianco = 0xFFFFFF;
inline const char* const kSegno = "SEL";  // the tag of a marked table card

}  // namespace hand
