#pragma once

#include <array>
#include <cstdint>

#include "hand/rules/CaptureResult.h"
#include "hand/rules/GameBoolean.h"

namespace zerla {

inline constexpr int kMaxTakeList = 12;

// The table window's fields that a capture search writes, for either side.
struct CombinaFields {
    std::int16_t turno = 1;  // 1 the player, 2 the computer
    std::int16_t cartagiocata = 0;
    std::int16_t presapossibile = 0;
    std::int16_t cartauguale = 0;
    std::uint8_t postiliberi = 0;
    std::int16_t numprese = 0;
    std::int16_t somma = 0;
    std::array<std::int16_t, kMaxTakeList + 1> prese{};  // 1-based; 0 marks a hole
};

// Writes a search's result into the fields as the side to move sees it. The player learns only
// whether a take exists and whether it must be by equal rank; the computer gets its take list
// (holes for the candidates left out), or cartagiocata = 0 when this card can take nothing. The
// caller fills presex/presey of entry j from listed card j and marks the computer's taken cards.
void applyCapture(const CaptureResult& found, CombinaFields& fields);

}  // namespace zerla
