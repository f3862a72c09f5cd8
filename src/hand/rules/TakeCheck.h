#pragma once

#include <cstdint>
#include <span>

namespace zerla {

// The values of the given cards added up (somma of a marked take).
std::int16_t sumOfValues(std::span<const std::int16_t> codes);

// Whether the player's marked cards, in grid order, form a legal take for a card of value
// `valoregiocata`: when the take must be by equal rank (`cartauguale` not 0) at most one card,
// and in every case values adding up to the played value. Nothing else is weighed: any legal set
// is accepted, whatever set the computer's search would have found first.
bool acceptsTake(std::int16_t cartauguale, std::int16_t valoregiocata, std::span<const std::int16_t> marked);

}  // namespace zerla
