#pragma once

#include "platform/Color.h"
#include "shared/WindowLook.h"

// The table window's definition: its size, caption and the colours of its controls.
namespace look {

constexpr int kClientWidthTwips = 15270;
constexpr int kClientHeightTwips = 11595;
inline const char* const kPlateFont = "Sans Serif";

constexpr platform::Color kDesignBackColor = 0xFF0000;
constexpr platform::Color kPanelBackColor = 0xC0FFFF;
constexpr platform::Color kOptionBackColor = 0xC0E0FF;
constexpr platform::Color kOptionForeColor = 0x80;
constexpr platform::Color kGoBackColor = 0x80FF80;

}  // namespace look
