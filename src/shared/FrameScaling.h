#pragma once

#include <cstdint>

namespace platform {
class Form;
}

// The frame both windows draw in: 800 x 600 logical units over the client area, whatever the window's size.
namespace frame {

constexpr float kLogicalWidth = 800.0f;
constexpr float kLogicalHeight = 600.0f;

// The four size fields each window keeps.
struct RecordedSize {
    float vecchialarghezza = 0;
    float vecchiaaltezza = 0;
    float larghezza = 0;
    int16_t altezza = 0;
};

// At load: the outer size in twips.
void recordSize(platform::Form& window, RecordedSize& size);

// The resize handler's steps: unless minimised, stretch every control of the collection but the last by the
// change of the outer size, record the new size, and set the frame to 800 x 600 again.
void stretchToFrame(platform::Form& window, RecordedSize& size);

}  // namespace frame
