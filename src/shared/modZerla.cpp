#include "shared/modZerla.h"

#include "platform/Form.h"

namespace modZerla {

void colorasfondo(platform::Form& window, platform::Color colore) {
    // The sweep of vertical lines runs without letting any event run, so the screen only ever receives where it
    // ends: the whole window in the colour, which is then its background colour. Setting the background colour
    // clears the surface to it: one fill gives those same pixels.
    window.surface().setBackColor(colore);
}

}  // namespace modZerla
