#pragma once

#include "platform/Color.h"
#include "shared/WindowLook.h"

// The table window's definition (its size, caption and the colours of its controls) and the look of a new match.
namespace look {

constexpr int kClientWidthTwips = 15270;
constexpr int kClientHeightTwips = 11595;
inline const char* const kPlateFont = "Sans Serif";

constexpr platform::Color kDesignBackColor = 0xFF0000;
constexpr platform::Color kPanelBackColor = 0xC0FFFF;
constexpr platform::Color kOptionBackColor = 0xC0E0FF;
constexpr platform::Color kOptionForeColor = 0x80;
constexpr platform::Color kGoBackColor = 0x80FF80;

// The table as every activation lays it out, and the start screen of a new match.
constexpr platform::Color kTableBackColor = 0xFF0000;
constexpr platform::Color kStartScreenColor = 0xF5AAA0;
// The chooser's panel and its outline.
constexpr platform::Color kChooserPanelColor = 0xFF0000;
constexpr platform::Color kChooserOutlineColor = 0;

// The narrowest outer width the table needs: 824 pixels at 15 twips per pixel.
constexpr float kMinimumOuterWidthTwips = 12360;
inline const char* const kResolutionTooLow = "Screen resolution too low. Risoluzione di schermo troppo bassa";

}  // namespace look
