/*
 * Composes the match panel's four text lines from the byte totals.
 */
#include "shared/rules/MatchPanel.h"

#include "shared/rules/NumberText.h"

namespace zerla {

std::array<std::string, 4> matchPanelLines(std::uint8_t rigapunti, std::uint8_t puntigiocatore,
                                           std::uint8_t punticomputer) {
    // With rigapunti 20, two hands are scored and the first line reads " 3^Game".
    return {numberText(rigapunti / 10 + 1) + "^Game", "", "You   Computer",
            numberText(puntigiocatore) + std::string(14, ' ') + numberText(punticomputer)};
}

}  // namespace zerla
