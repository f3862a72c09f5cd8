#pragma once

#include <array>
#include <cstdint>

namespace zerla {

// What the score sheet reads of a finished hand. The computer took 40 - ncarte cards and
// 10 - ndenari Denari.
struct HandRecord {
    std::int16_t ncarte = 0;
    std::int16_t ndenari = 0;
    std::array<std::int16_t, 3> nzerle{};  // sweeps of side 1 and 2; element 0 not used
    std::int16_t settebello = 0;           // not 0 when the player took the seven of Denari
    std::uint8_t vincesettanta = 0;        // primiera winner: 0 nobody, 1 or 2
};

}  // namespace zerla
