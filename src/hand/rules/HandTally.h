#pragma once

#include <cstdint>

#include "hand/rules/Card.h"

namespace zerla {

// presegiocatore(0..40): not 0 for each code the player took in the hand; element 0 is ignored.
using TakenFlags = CodeList;

// What the player took, counted at the end of a hand. The computer took the rest.
struct HandTally {
    std::int16_t ncarte = 0;      // the player's cards, 0..40
    std::int16_t ndenari = 0;     // the player's Denari, 0..10
    std::int16_t settebello = 0;  // -1 when the player took the seven of Denari, else 0
    // The player's codes ascending in 1..ncarte, then the computer's ascending up to 40.
    CodeList elencocarte{};
};

HandTally tallyHand(const TakenFlags& presegiocatore);

}  // namespace zerla
