#pragma once

#include <cstdint>

#include "hand/rules/CaptureResult.h"
#include "hand/rules/SubsetPatterns.h"
#include "hand/rules/TableGrid.h"

namespace zerla {

inline constexpr int kMaxSumCandidates = SubsetPatterns::kPlaces;

// The capture search for card `cartagiocata` played on `tavolo`: a card of equal rank first (the
// first in grid order), else the first set of candidates, in pattern order, whose values add up
// to the played card's value. Candidates are the table cards of rank digit 1..value in grid
// order; kings are never candidates.
CaptureResult searchCapture(const TableGrid& tavolo, std::int16_t cartagiocata, const SubsetPatterns& combinazioni);

}  // namespace zerla
