// The two sides, as turno, mazziere, ultimapresa and the results tables number them.
#pragma once

#include <cstdint>

namespace zerla {

inline constexpr std::int16_t kGiocatore = 1;
inline constexpr std::int16_t kComputer = 2;

}  // namespace zerla
