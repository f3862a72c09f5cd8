#pragma once

#include <cstdint>
#include <vector>

#include "hand/rules/TableCard.h"

namespace zerla {

enum class CaptureOutcome {
    EqualRank,          // a table card of the played card's rank
    Sum,                // a set of candidates adding up to the played value
    EmptyTable,         // nothing on the table
    NoTake,             // cards on the table, but no take
    TooManyCandidates,  // more than 8 cards could join a sum: no sum is sought
};

// What the capture search found for one played card.
struct CaptureResult {
    CaptureOutcome outcome = CaptureOutcome::NoTake;

    // Empty cells seen by the equal-rank scan. It stops at the first card of equal rank, so the
    // count is complete only when there is none.
    std::uint8_t postiliberi = 0;

    // The take list as the search writes it: the equal-rank card alone, or every candidate of the
    // sum search in grid order (empty for an empty table).
    std::vector<TableCard> listed;

    // Bit p - 1 is set when listed card p belongs to the take.
    std::uint16_t takenMask = 0;

    // The candidates' total (somma); 0 unless the candidates were scanned.
    std::int16_t candidateTotal = 0;

    bool takes() const { return outcome == CaptureOutcome::EqualRank || outcome == CaptureOutcome::Sum; }
    bool isTaken(int p) const { return (takenMask >> (p - 1)) & 1U; }

    // The cards of the take in grid order.
    std::vector<TableCard> taken() const;
};

}  // namespace zerla
