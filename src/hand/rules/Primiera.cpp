/*
 * Scores the primiera of both sides from one split elencocarte. scoreSide walks one side's range
 * and keeps, per suit, the card with the lowest place in kPrimieraOrder together with its points,
 * then adds those points to the side's total. computePrimiera scores the player's range 1..ncarte,
 * then the computer's, and compares the totals.
 */
#include "hand/rules/Primiera.h"

#include <algorithm>
#include <string_view>

#include "hand/rules/Sides.h"

namespace zerla {
namespace {

constexpr std::string_view kPrimieraOrder = "7615432890";

// A suit's first card found keeps its place unless a strictly better one follows.
void scoreSide(int side, const CodeList& elencocarte, int first, int last, const PrimieraPointsOf& pointsOf,
               Primiera& primiera) {
    std::array<std::int16_t, 5> best;
    // 11 lies above every place 1..10, so any card beats it, and a suit with no card adds 0
    // points.
    best.fill(kNoCardOfSuit);
    std::array<int, 5> points{};
    for (int i = first; i <= last; ++i) {
        const int code = elencocarte[i];
        // Zeros and out-of-range entries are skipped.
        if (code < 1 || code > kDeckSize) continue;
        const int suit = cardSuit(code);
        const int position = primieraPosition(rankDigit(code));
        // Strictly lower only, so of two cards with equal places the first found stays; points are
        // read from pointsOf when the card is kept.
        if (position < best[suit]) {
            best[suit] = static_cast<std::int16_t>(position);
            points[suit] = pointsOf(rankDigit(code));
        }
    }
    for (int suit = kDenari; suit <= kSpade; ++suit) {
        primiera.settanta[side][suit] = best[suit];
        primiera.totalesettanta[side] = static_cast<std::int16_t>(primiera.totalesettanta[side] + points[suit]);
    }
}

}  // namespace

// find gives a 0-based index, so adding 1 yields 1..10. Example: digit 1 sits at index 2, so its
// place is 3.
int primieraPosition(int digit) { return static_cast<int>(kPrimieraOrder.find(static_cast<char>('0' + digit))) + 1; }

std::int16_t primieraCard(int suit, int position) {
    const int first = 10 * (suit - 1) + 1;
    // Walks the suit's ten codes for the one at the given place. Example: suit 2, place 1 gives
    // code 17, the seven of Coppe.
    for (int code = first; code < first + 10; ++code) {
        if (primieraPosition(rankDigit(code)) == position) return static_cast<std::int16_t>(code);
    }
    return 0;
}

int primieraPoints(int digit) {
    static constexpr std::array<int, 10> kPointsByDigit = {10, 16, 12, 13, 14, 15, 18, 21, 10, 10};
    if (digit < 0 || digit > 9) return 0;
    return kPointsByDigit[digit];
}

Primiera computePrimiera(int ncarte, const CodeList& elencocarte, const PrimieraPointsOf& points) {
    // Clamping keeps both ranges inside 1..40; ncarte 0 gives the player an empty range.
    const int split = std::clamp(ncarte, 0, kDeckSize);
    Primiera primiera;
    scoreSide(kGiocatore, elencocarte, 1, split, points, primiera);
    scoreSide(kComputer, elencocarte, split + 1, kDeckSize, points, primiera);
    const auto& totals = primiera.totalesettanta;
    // On equal totals neither test holds, so vincesettanta stays 0.
    if (totals[kGiocatore] > totals[kComputer]) primiera.vincesettanta = kGiocatore;
    if (totals[kGiocatore] < totals[kComputer]) primiera.vincesettanta = kComputer;
    return primiera;
}

}  // namespace zerla
