// Every duration of the game in one place. Pauses are given in units of ritardo: a unit lasts
// kUnitaRitardo / velocita milliseconds, and velocita is the menu's play rate (1 "Low", 2 "Middle", 3 "High")
// times kPassiRitmo, so a unit is 650, 325 or 216 ms.
#pragma once

#include <cstdint>

namespace pacing {

// The play rate as held in velocita: the menu's 1..3 times this; the settings file keeps the menu's number.
inline constexpr std::uint8_t kPassiRitmo = 10;
// The length of one unit of pause times velocita, in milliseconds.
inline constexpr float kUnitaRitardo = 6500.0f;

// The hand's pauses, in units.
inline constexpr float kPausaTurno = 1;         // after each round of six plays
inline constexpr float kPausaFineMano = 5;      // the last table before the score window
inline constexpr float kPausaGiocata = 2;       // before and after the computer's card
inline constexpr float kPausaDecisa = 1;        // the player's accepted take, before it is carried out
inline constexpr float kPausaVentaglio = 1;     // each card of a take fanned out
inline constexpr float kPausaPresa = 2;         // the whole take shown
inline constexpr float kPausaScorsa = 1;        // the take slid together
inline constexpr float kPausaCoperta = 2;       // the take face down on the spot
inline constexpr float kPausaLuce = 2;          // the pile light on
inline constexpr float kPausaNuovaPartita = 2;  // a new match's start screen

// The closing slide of a take moves 2 units per step; drawing alone would finish it before the screen showed a
// single step, so each step waits this long, about a frame of the display.
inline constexpr std::int32_t kPassoScorrimentoMs = 10;

}  // namespace pacing
