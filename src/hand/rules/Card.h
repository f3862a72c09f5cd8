#pragma once

#include <array>
#include <cstdint>

namespace zerla {

// A card is its code 1..40: ten codes per suit, the tenth of each suit being the king.
inline constexpr int kDeckSize = 40;
inline constexpr int kDenari = 1;
inline constexpr int kCoppe = 2;
inline constexpr int kBastoni = 3;
inline constexpr int kSpade = 4;
inline constexpr std::int16_t kSevenOfDenari = 7;
inline constexpr int kSevenDigit = 7;
inline constexpr int kKingDigit = 0;

// Per-code arrays (deck, shuffle pool, tally order) are indexed 1..40; element 0 is not used.
using CodeList = std::array<std::int16_t, kDeckSize + 1>;

constexpr int cardSuit(int code) { return (code - 1) / 10 + 1; }

// 0 for the king, so a king only ever matches another king.
constexpr int rankDigit(int code) { return code % 10; }

constexpr int cardValue(int code) { return rankDigit(code) == kKingDigit ? 10 : rankDigit(code); }

}  // namespace zerla
