/*
 * Shuffles by drawing codes from a pool without replacement, and repeats the whole shuffle while
 * the four opening cards add up to 40.
 */
#include "hand/rules/Shuffle.h"

#include <cmath>

namespace zerla {
namespace {

constexpr int kOpeningCards = 4;
constexpr int kRedealOpeningSum = 40;

std::int16_t drawFromPool(CodeList& elencocarte, const UniformSource& next) {
    for (;;) {
        // Int(r * 41) yields 0..40. Element 0 of the pool is always 0, so a draw of 0 is retried
        // like any emptied slot. Near the end of a shuffle, most draws are retried.
        const double drawn = std::floor(next() * 41);
        if (!(drawn >= 0 && drawn <= kDeckSize)) continue;  // only a faulty source yields this
        const int k = static_cast<int>(drawn);
        if (elencocarte[k] == 0) continue;
        const std::int16_t code = elencocarte[k];
        elencocarte[k] = 0;
        return code;
    }
}

// Codes are added, not card values. Example: codes 1, 2, 3 and 34 add up to 40 and force a new
// shuffle.
int openingSum(const CodeList& cartemazzo) {
    int sum = 0;
    for (int i = 1; i <= kOpeningCards; ++i) sum += cartemazzo[i];
    return sum;
}

}  // namespace

void shuffleDeck(CodeList& cartemazzo, CodeList& elencocarte, const UniformSource& next,
                 const std::function<void()>& reseed) {
    elencocarte.fill(0);
    do {
        // The previous pass emptied the pool, so it is refilled before each try; element 0 keeps
        // the 0 it got above.
        for (int k = 1; k <= kDeckSize; ++k) elencocarte[k] = static_cast<std::int16_t>(k);
        reseed();
        for (int i = 1; i <= kDeckSize; ++i) cartemazzo[i] = drawFromPool(elencocarte, next);
    } while (openingSum(cartemazzo) == kRedealOpeningSum);
}

}  // namespace zerla
