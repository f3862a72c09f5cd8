#include "shared/modZerla.h"

#include "platform/Form.h"

namespace modZerla {

void colorasfondo(platform::Form& window, platform::Color colore) {
    platform::Surface& s = window.surface();
    // The width is read once; the height at every pass, as the sweep reads it.
    const float larghezza = s.scaleWidth();
    for (float x = 0; x <= larghezza; ++x) {
        const float altezza = s.scaleHeight();
        s.drawLine(x, 0, x, altezza / 2 + 1, colore);
        s.drawLine(s.scaleWidth() - x, altezza, s.scaleWidth() - x, altezza / 2, colore);
    }
    s.setBackColor(colore);
}

}  // namespace modZerla
