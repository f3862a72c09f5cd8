/*
 * Builds each pattern from the bits of k: a set bit m - 1 writes digit m at character m - 1.
 * Example: k = 5 gives "10300000".
 */
#include "hand/rules/SubsetPatterns.h"

namespace zerla {

SubsetPatterns::SubsetPatterns() {
    for (int k = kCount; k >= 1; --k) {
        std::string pattern(kPlaces, '0');
        for (int bit = 0; bit < kPlaces; ++bit) {
            if (k & (1 << bit)) pattern[bit] = static_cast<char>('1' + bit);
        }
        entries_[k] = pattern;
    }
}

}  // namespace zerla
