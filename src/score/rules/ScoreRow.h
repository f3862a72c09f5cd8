#pragma once

#include <array>
#include <string>
#include <string_view>

#include "score/rules/HandRecord.h"

namespace zerla {

inline constexpr std::string_view kYes = "YES";
inline constexpr std::string_view kNo = "NO";

// The hand's row of the score sheet, each side's cells in column order: cards, Denari, primiera,
// settebello, sweeps. Numbers carry one leading blank; exactly one settebello cell reads "YES".
struct ScoreRow {
    std::array<std::string, 5> player;
    std::array<std::string, 5> computer;
};

ScoreRow scoreRowTexts(const HandRecord& hand);

}  // namespace zerla
