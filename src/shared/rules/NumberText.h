#pragma once

#include <string>

namespace zerla {

// A number as the game shows it: a blank (a minus sign when negative), then its digits: " 7".
std::string numberText(long long number);

}  // namespace zerla
