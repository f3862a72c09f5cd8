#include "shared/FrameScaling.h"

#include <algorithm>
#include <cmath>

#include "platform/Control.h"
#include "platform/Form.h"

namespace frame {
namespace {

// The height is held as a 16-bit whole number of twips; a taller window is clamped rather than wrapped.
int16_t heightTwips(const platform::Form& window) {
    const float h = std::nearbyint(window.clientHeight());
    return static_cast<int16_t>(std::clamp(h, 0.0f, 32767.0f));
}

void scale(platform::Control& c, platform::Property size, platform::Property place, float ratio) {
    float v = 0;
    // A control without the property (a menu item) is passed over: each statement on its own.
    if (c.property(size, v)) c.setProperty(size, v * ratio);
    if (c.property(place, v)) c.setProperty(place, v * ratio);
}

}  // namespace

void recordSize(platform::Form& window, RecordedSize& size) {
    size.vecchialarghezza = window.clientWidth();
    size.vecchiaaltezza = window.clientHeight();
}

void stretchToFrame(platform::Form& window, RecordedSize& size) {
    if (window.isMinimised()) return;
    size.larghezza = window.clientWidth();
    size.altezza = heightTwips(window);
    const float rapportoX = size.vecchialarghezza > 0 ? size.larghezza / size.vecchialarghezza : 1.0f;
    const float rapportoY = size.vecchiaaltezza > 0 ? size.altezza / size.vecchiaaltezza : 1.0f;

    const auto controls = window.controls();
    const int n = static_cast<int>(controls.size());
    for (int i = 0; i <= n - 2; ++i) {
        platform::Control& c = *controls[i];
        if (static_cast<float>(size.altezza) != size.vecchiaaltezza) {
            scale(c, platform::Property::Height, platform::Property::Top, rapportoY);
        }
        if (size.larghezza != size.vecchialarghezza) {
            scale(c, platform::Property::Width, platform::Property::Left, rapportoX);
        }
    }
    size.vecchialarghezza = window.clientWidth();
    size.vecchiaaltezza = window.clientHeight();
    window.setScale(kLogicalWidth, kLogicalHeight);
}

}  // namespace frame
