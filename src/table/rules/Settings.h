#pragma once

#include <cstdint>

namespace zerla {

inline constexpr std::uint8_t kDefaultPlayRate = 2;  // "Middle"
inline constexpr std::int16_t kNoMusic = 0;
inline constexpr std::int16_t kAllSongs = 101;
inline constexpr float kDefaultCardPercent = 60;
// Larger cards push the table grid into the hand rows; smaller ones are hard to read.
inline constexpr float kMinCardPercent = 40;
inline constexpr float kMaxCardPercent = 80;

// The three settings as the table window starts with them.
struct Settings {
    std::uint8_t playRate = kDefaultPlayRate;      // 1 "Low", 2 "Middle", 3 "High"
    std::int16_t canzone = kNoMusic;               // 0 none, 1..N one song, 101 all in sequence
    float scalacarte = kDefaultCardPercent / 100;  // card size factor
};

}  // namespace zerla
