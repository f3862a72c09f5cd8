#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "hand/rules/SubsetPatterns.h"
#include "hand/rules/TableGrid.h"
#include "hand/rules/UniformSource.h"

namespace zerla {

// The computer's hand slots 0..2, left to right: the code in each, 0 once played since the deal.
using ComputerHand = std::array<std::int16_t, 3>;

// The first slot, left to right, whose card the computer plays at once: a card that takes, or one
// whose value finds more than 8 sum candidates (it is laid without testing the later slots).
// None when every card in hand can take nothing.
std::optional<int> firstPlayingSlot(const ComputerHand& hand, const TableGrid& tavolo,
                                    const SubsetPatterns& combinazioni);

// The slot to lay when nothing can take: Int(r * 3) is drawn, and drawn again for a played slot
// or a card the sevens rule forbids. The last card is always allowed; with more cards a seven is
// allowed only when all are sevens, and then not the seven of Denari. None for an empty hand,
// which would otherwise draw for ever.
std::optional<int> chooseLay(const ComputerHand& hand, const UniformSource& next);

}  // namespace zerla
