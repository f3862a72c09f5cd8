#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "support/CardTable.h"

// The table window shown over the whole screen in the 800 x 600 frame, ready for a hand's routines, with every
// card face painted in a colour of its own.
class HandTable : public CardTable {
protected:
    HandTable();

    struct Laid {
        int row, col;
        int16_t code;
    };
    void layAll(const std::vector<Laid>& cards);
    // The ace to the nine of Denari in grid order: more candidates than a sum is sought among.
    static std::vector<Laid> nineCards();
    // The computer's hand: codes in the tags (0: played since the deal), backs in the slots.
    void giveComputer(const std::array<int16_t, 3>& codes);
    // The table cards whose tag is the selection mark, in grid order.
    std::vector<int16_t> markedCards();
};
