#pragma once

#include <cstdint>

namespace hand {

// The closing slide of a take moves 2 units per step; drawing alone would finish it before the
// screen showed a single step, so each step waits this long, about a frame of the display.
constexpr int32_t kPassoScorrimentoMs = 10;

}  // namespace hand
