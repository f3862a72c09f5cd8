// The phases of the player's turn, as the field fase holds them: waiting for a hand card, then for the marks of a
// take. Named once, so a mistyped phase fails to compile instead of leaving a wait that never ends.
#pragma once

namespace hand {

inline constexpr const char* kFaseGioco = "gioco1";
inline constexpr const char* kFaseSelezione = "selezione";

}  // namespace hand
