#pragma once

#include <cstdint>
#include <string>

namespace zerla {

inline constexpr std::uint8_t kDefaultPlayRate = 2;  // "Middle"
inline constexpr std::int16_t kNoMusic = 0;
inline constexpr std::int16_t kAllSongs = 101;
inline constexpr float kDefaultCardPercent = 60;
inline constexpr const char* kDefaultCardPercentText = "60";
// The card size the table is drawn with, whatever the file asks for. Above 80 percent the four grid columns reach
// the played card's spot and the piles (at 100 the grid spans 191..609 against the spot at 578); below 40 the rank
// in the corner is a few pixels tall on the smallest screen the game accepts.
inline constexpr float kMinDrawnCardPercent = 40;
inline constexpr float kMaxDrawnCardPercent = 80;

// The three settings as the table window starts with them.
struct Settings {
    std::uint8_t playRate = kDefaultPlayRate;      // 1 "Low", 2 "Middle", 3 "High"
    std::int16_t canzone = kNoMusic;               // 0 none, 1..N one song, 101 all in sequence
    float scalacarte = kDefaultCardPercent / 100;  // card size factor
    // The card size as the file gave it, written back unchanged: no menu changes it, so the player's own value
    // survives every save exactly.
    std::string cardPercentText = kDefaultCardPercentText;
};

}  // namespace zerla
