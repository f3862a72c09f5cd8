#pragma once

#include <functional>

namespace zerla {

// The game's random numbers: each call yields the next uniform number in [0, 1). Tests pass a
// seeded or scripted source so that deals and choices can be pinned.
using UniformSource = std::function<double()>;

}  // namespace zerla
