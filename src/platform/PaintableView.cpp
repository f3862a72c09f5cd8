/*
 * Wraps the image's pixel buffer, stride and format in a second QImage that writes straight into
 * it.
 */
#include "platform/PaintableView.h"

namespace platform {

QImage paintableView(QImage& image) {
    QImage view(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    view.setDotsPerMeterX(image.dotsPerMeterX());
    view.setDotsPerMeterY(image.dotsPerMeterY());
    return view;
}

}  // namespace platform
