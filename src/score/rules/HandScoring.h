#pragma once

#include <cstdint>
#include <string_view>

#include "score/rules/HandRecord.h"
#include "score/rules/MatchState.h"

namespace zerla {

inline constexpr std::string_view kContinueCaption = "CONTINUE";
inline constexpr std::string_view kNewGameCaption = "NEW GAME";

// Records one finished hand in the match and returns the score window's first button caption:
// - a single game starts from totals of 0;
// - the deal passes to the other side;
// - a point each for more than 20 cards, more than 5 Denari, the primiera and the seven of Denari
//   (fewer than 20 cards or 5 Denari give the computer the point), then each side's sweeps;
// - in a points match, the row offset advances by 10 and the match ends once a total has reached
//   the target and the totals differ.
// Totals and the row offset are bytes: an addition that would pass 255 is not carried out.
std::string_view scoreHand(const HandRecord& hand, MatchState& match);

// Whether a points match is over: a total at the target (11 or 21) and the totals differ.
bool matchIsOver(std::uint8_t tipopartita, std::uint8_t puntigiocatore, std::uint8_t punticomputer);

}  // namespace zerla
