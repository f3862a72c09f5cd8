#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "hand/rules/Card.h"

namespace zerla {

inline constexpr std::int16_t kNoCardOfSuit = 11;

// Each side's primiera: its best card per suit by the order "7615432890" and the points of those
// cards added up. Sides and suits are 1-based; element 0 is not used.
struct Primiera {
    std::array<std::array<std::int16_t, 5>, 3> settanta{};  // position 1..10, or 11: no card
    std::array<std::int16_t, 3> totalesettanta{};
    std::uint8_t vincesettanta = 0;  // the side with the higher total, 0 on equal totals
};

// The points of a rank digit in the primiera.
using PrimieraPointsOf = std::function<int(int digit)>;

// The primiera points of a rank digit: 21, 18, 16, 15, 14, 13, 12 for 7, 6, 1, 5, 4, 3, 2 and 10
// for the figures; 0 for anything outside 0..9.
int primieraPoints(int digit);

// The primiera of a split elencocarte: the player's codes in 1..ncarte, the computer's after; each best card
// counts what `points` gives for its rank digit.
Primiera computePrimiera(int ncarte, const CodeList& elencocarte, const PrimieraPointsOf& points = primieraPoints);

// The place of a rank digit in "7615432890", 1..10 (the seven first, the king last).
int primieraPosition(int digit);

// The card of `suit` at a primiera place 1..10, as a side's best card of the suit is kept; 0 for any other place,
// as kNoCardOfSuit.
std::int16_t primieraCard(int suit, int position);

}  // namespace zerla
