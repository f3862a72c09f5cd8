#pragma once

#include <cstdint>

namespace platform {
class Form;
}

// The frame both windows draw in: 800 x 600 logical units over the client area, whatever the window's size.
namespace frame {

constexpr float kLogicalWidth = 800.0f;
constexpr float kLogicalHeight = 600.0f;

// The four size fields each window keeps. They hold the client area the frame spans, in twips: the scale maps 800 x
// 600 onto it, so only a stretch by its own change keeps every control at its frame place. The outer size would
// not do: a window manager frames a window after its first resize, shrinking the client area while the outer size
// stays, and borders, caption and menu bar change the two sizes in different proportions.
struct RecordedSize {
    float vecchialarghezza = 0;
    float vecchiaaltezza = 0;
    float larghezza = 0;
    int16_t altezza = 0;
};

// At load: the client area in twips.
void recordSize(platform::Form& window, RecordedSize& size);

// The resize handler's steps: unless minimised, stretch every control of the collection but the last by the
// change of the client area, record the new size, and set the frame to 800 x 600 again.
void stretchToFrame(platform::Form& window, RecordedSize& size);

}  // namespace frame
