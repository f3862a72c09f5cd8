#pragma once

#include <functional>

#include "hand/rules/Card.h"
#include "hand/rules/UniformSource.h"

namespace zerla {

// Shuffles the 40 codes into cartemazzo(1..40), drawing each from the pool elencocarte: k =
// Int(r * 41) is drawn again until elencocarte(k) still holds a code. The whole deck is shuffled
// anew, after `reseed`, while the four opening codes add up to 40. `reseed` runs before every
// shuffle, the first included. elencocarte holds only zeros afterwards.
void shuffleDeck(CodeList& cartemazzo, CodeList& elencocarte, const UniformSource& next,
                 const std::function<void()>& reseed);

}  // namespace zerla
