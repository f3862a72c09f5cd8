#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Uniform numbers in [0, 1), seeded from the clock. Tests fix the seed; reseeding from the clock then keeps the
// fixed sequence going, so a test replays the same game whatever the routines reseed.
class Random {
public:
    static double next();
    static void seedFromClock();
    static void fixSeed(uint64_t seed);
};

}  // namespace platform
