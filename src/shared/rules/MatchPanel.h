#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zerla {

// The four lines of the match panel shown from the second hand of a points match on: the hand
// number with "^Game", an empty line, the side names, and both totals. `rigapunti` is ten times
// the hands already scored.
std::array<std::string, 4> matchPanelLines(std::uint8_t rigapunti, std::uint8_t puntigiocatore,
                                           std::uint8_t punticomputer);

}  // namespace zerla
