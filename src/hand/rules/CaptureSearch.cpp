/*
 * Runs the capture search in stages that share one CaptureResult: an equal-rank scan that also
 * counts empty cells, a candidate listing that totals the candidates' digits, and a subset search
 * over the patterns. searchCapture calls them in that order and returns as soon as a stage settles
 * the outcome, so the fields of later stages keep their defaults.
 */
#include "hand/rules/CaptureSearch.h"

#include "hand/rules/Card.h"

namespace zerla {
namespace {

// The first card of the played rank decides at once; the empty cells before it are counted.
bool findEqualRank(const TableGrid& tavolo, int playedDigit, CaptureResult& result) {
    for (int row = 1; row <= TableGrid::kRows; ++row) {
        for (int col = 1; col <= TableGrid::kCols; ++col) {
            const std::int16_t code = tavolo(row, col);
            // Empty cells are counted only until the first equal-rank card, because the scan
            // returns there.
            if (code == 0) {
                ++result.postiliberi;
            } else if (rankDigit(code) == playedDigit) {
                result.outcome = CaptureOutcome::EqualRank;
                // The matched card alone, with its cell, makes the take; mask 1 marks listed card
                // 1 as taken.
                result.listed = {{code, {row, col}}};
                result.takenMask = 1;
                return true;
            }
        }
    }
    return false;
}

void listCandidates(const TableGrid& tavolo, int valoregiocata, CaptureResult& result) {
    for (int row = 1; row <= TableGrid::kRows; ++row) {
        for (int col = 1; col <= TableGrid::kCols; ++col) {
            const std::int16_t code = tavolo(row, col);
            const int digit = rankDigit(code);
            // Only digits 1..value qualify, so a king (digit 0) is never a candidate. Example: a
            // played 5 lists the table cards of digits 1 to 5 in grid order.
            if (code != 0 && digit >= 1 && digit <= valoregiocata) {
                result.listed.push_back({code, {row, col}});
                result.candidateTotal = static_cast<std::int16_t>(result.candidateTotal + digit);
            }
        }
    }
}

// The lowest pattern k whose candidates add up to the played value, or 0.
int firstMatchingPattern(const CaptureResult& result, int valoregiocata, const SubsetPatterns& combinazioni) {
    const int n = static_cast<int>(result.listed.size());
    // k = 1 .. 2^n - 1 covers every non-empty subset of the n candidates; n is at most 8 here, so
    // k stays within the 255 patterns. Example: n = 3 walks k = 1..7, and k = 5 means candidates 1
    // and 3.
    for (int k = 1; k <= (1 << n) - 1; ++k) {
        int sum = 0;
        for (int p = 1; p <= n; ++p) {
            if (combinazioni.includes(k, p)) sum += rankDigit(result.listed[p - 1].code);
        }
        if (sum == valoregiocata) return k;
    }
    return 0;
}

}  // namespace

CaptureResult searchCapture(const TableGrid& tavolo, std::int16_t cartagiocata, const SubsetPatterns& combinazioni) {
    CaptureResult result;
    if (findEqualRank(tavolo, rankDigit(cartagiocata), result)) return result;
    // All 12 cells empty can only be seen when the scan found no equal-rank card, since only then
    // does it run to the end.
    if (result.postiliberi == TableGrid::kCells) {
        result.outcome = CaptureOutcome::EmptyTable;
        return result;
    }

    const int valoregiocata = cardValue(cartagiocata);
    listCandidates(tavolo, valoregiocata, result);
    const int n = static_cast<int>(result.listed.size());
    // A single candidate never takes: a digit equal to the played digit was already taken by equal
    // rank, and a king's value of 10 exceeds every digit.
    if (result.candidateTotal < valoregiocata || n < 2) {
        result.outcome = CaptureOutcome::NoTake;
    } else if (n == 2) {
        const bool both = result.candidateTotal == valoregiocata;
        result.outcome = both ? CaptureOutcome::Sum : CaptureOutcome::NoTake;
        result.takenMask = both ? 0b11 : 0;
    } else if (n > kMaxSumCandidates) {
        result.outcome = CaptureOutcome::TooManyCandidates;
    } else {
        // The lowest k wins. Example: candidate digits 1, 4, 2, 3 for value 5 give k = 3 (cards 1
        // and 2) before k = 12 (cards 3 and 4).
        const int k = firstMatchingPattern(result, valoregiocata, combinazioni);
        result.outcome = k != 0 ? CaptureOutcome::Sum : CaptureOutcome::NoTake;
        result.takenMask = static_cast<std::uint16_t>(k);
    }
    return result;
}

}  // namespace zerla
