/*
 * Formats a number with a sign slot: " 7" or "-7".
 */
#include "shared/rules/NumberText.h"

namespace zerla {

std::string numberText(long long number) {
    const std::string digits = std::to_string(number);
    return number < 0 ? digits : " " + digits;
}

}  // namespace zerla
