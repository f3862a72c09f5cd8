#pragma once

#include <cstdint>
#include <vector>

// What a card may take from the table, worked out here apart from the game's own search: each card
// of equal rank alone; without one, every set of cards whose values add up to the played card's
// value, sought only among at most 8 cards that could join a sum (kings never join one).
namespace take_oracle {

int value(int16_t code);
// The table cards in grid order; each take lists its cards in that order.
std::vector<std::vector<int16_t>> legalTakes(const std::vector<int16_t>& table, int16_t played);

}  // namespace take_oracle
