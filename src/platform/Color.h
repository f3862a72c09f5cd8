#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// Colours travel through the game as 0x00BBGGRR, blue in the high byte, as the game's constants are written.
using Color = int32_t;

inline QColor toQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

inline Color fromQColor(const QColor& q) { return static_cast<Color>(q.red() | (q.green() << 8) | (q.blue() << 16)); }

// Definitions give sizes in twips; the game treats a pixel as 15 twips.
constexpr float kTwipsPerPixel = 15.0f;

}  // namespace platform
