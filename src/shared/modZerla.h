#pragma once

#include <array>
#include <cstdint>

#include "platform/Color.h"

namespace platform {
class Form;
}

// What the two windows share: the deck, the hand tally that the table leaves for the score sheet, the match
// state, and the wipe. Arrays are indexed as the game counts: element 0 of a per-side or 1-based array is unused.
namespace modZerla {

// The deck: cartemazzo(1..40) holds a new permutation of the codes every hand.
inline std::array<int16_t, 41> cartemazzo{};
// The shuffle's pool, then the tally's list of the player's codes followed by the computer's.
inline std::array<int16_t, 41> elencocarte{};

// The hand tally.
inline int16_t ncarte = 0;
inline int16_t ndenari = 0;
inline std::array<int16_t, 3> nzerle{};
inline int16_t settebello = 0;                            // -1 when the player took the seven of Denari
inline std::array<std::array<int16_t, 5>, 3> settanta{};  // settanta[side][suit], primiera positions 1..11
inline uint8_t vincesettanta = 0;

// The match state.
inline uint8_t tipopartita = 0;  // 0 single game, 1 to 11 points, 2 to 21 points
inline uint8_t puntigiocatore = 0;
inline uint8_t punticomputer = 0;
inline uint8_t rigapunti = 0;  // 10 x the hands recorded in the current points match
inline uint8_t mazziere = 0;   // the side that deals, 1 or 2

// True from the start of a hand on the table until the score window has been shown for it: the score window's
// first button and the activations wait for a hand to be over.
inline bool manoincorso = false;

// Covers a window with one colour, as a sweep of vertical lines ends, and makes it the window's background colour.
void colorasfondo(platform::Form& window, platform::Color colore);

}  // namespace modZerla
