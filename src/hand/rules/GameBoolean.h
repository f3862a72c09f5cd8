#pragma once

#include <cstdint>

namespace zerla {

// The game's fields store true as -1 and false as 0; any value but 0 reads as true.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

}  // namespace zerla
