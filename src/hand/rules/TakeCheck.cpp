/*
 * Sums card values with kings counting 10. acceptsTake first rejects more than one card when equal
 * rank is required, then compares the sum with the played value.
 */
#include "hand/rules/TakeCheck.h"

#include "hand/rules/Card.h"

namespace zerla {

std::int16_t sumOfValues(std::span<const std::int16_t> codes) {
    int sum = 0;
    for (std::int16_t code : codes) sum += cardValue(code);
    return static_cast<std::int16_t>(sum);
}

bool acceptsTake(std::int16_t cartauguale, std::int16_t valoregiocata, std::span<const std::int16_t> marked) {
    // An empty marking sums to 0, so it fails against any nonzero played value.
    if (cartauguale != 0 && marked.size() > 1) return false;
    return sumOfValues(marked) == valoregiocata;
}

}  // namespace zerla
