#pragma once

#include <cstdint>

namespace zerla {

// The kinds of match, as the chooser's options number them.
inline constexpr std::uint8_t kSingleGame = 0;
inline constexpr std::uint8_t kMatchTo11 = 1;
inline constexpr std::uint8_t kMatchTo21 = 2;

// The match as the score sheet keeps it, all in bytes as the game stores them.
struct MatchState {
    std::uint8_t tipopartita = 0;  // 0 single game, 1 to 11 points, 2 to 21 points
    std::uint8_t puntigiocatore = 0;
    std::uint8_t punticomputer = 0;
    std::uint8_t rigapunti = 0;  // 10 x the hands recorded in this points match
    std::uint8_t mazziere = 1;   // the dealer, 1 or 2
};

}  // namespace zerla
