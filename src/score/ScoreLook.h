#pragma once

#include "platform/Color.h"

// The score window's definition: its size and the colours of its labels.
namespace look {

constexpr int kScoreClientWidthTwips = 15360;
constexpr int kScoreClientHeightTwips = 11985;

constexpr platform::Color kScoreDesignBackColor = 0x0080FF;  // orange, until the first "NEW GAME"
constexpr platform::Color kScoreWipeColor = 0x8080;          // olive
constexpr platform::Color kScoreTextColor = 0x80;
constexpr platform::Color kTotalWinnerColor = 0xFF;
constexpr platform::Color kSideBackColor = 0xFFFF80;
constexpr platform::Color kTotalBackColor = 0x80C0FF;
constexpr platform::Color kTotalForeColor = 0xFFFFFF;
constexpr platform::Color kCellBackColor = 0xC0FFC0;
constexpr platform::Color kTitleBackColor = 0xC0FFFF;

}  // namespace look
