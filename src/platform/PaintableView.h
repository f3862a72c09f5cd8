#pragma once

#include <QImage>

namespace platform {

// A second image over the same pixels, to open a painter on. A painter opened on a long-lived image leaves its
// drawing engine, some 3 KB of fresh memory, with that image for as long as the image lives; on the view the engine
// goes when the painter and the view do. Text painted on the view comes out at the image's dots per metre.
QImage paintableView(QImage& image);

}  // namespace platform
