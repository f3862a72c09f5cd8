#include "platform/Random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

struct State {
    std::mt19937_64 engine{std::random_device{}()};
    bool fixed = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

double Random::next() {
    // 53 random bits give every double in [0, 1) the same chance and never reach 1.
    return static_cast<double>(state().engine() >> 11) * 0x1.0p-53;
}

void Random::seedFromClock() {
    if (state().fixed) return;
    state().engine.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        std::random_device{}());
}

void Random::fixSeed(uint64_t seed) {
    state().engine.seed(seed);
    state().fixed = true;
}

}  // namespace platform
