#pragma once

#include <QSize>
#include <thread>
#include <vector>

class QWidget;

namespace platform {

// Makes a top-level window's picture memory ready on a thread of its own while the window thread builds the
// window. The first write to a fresh page of memory costs 10 to 20 µs on some virtual machines: some 30 ms of a
// 1920x1080 window's first paint, all on the window thread, unless the pages have been touched before. Touching
// changes no pixel. The memory of the first tiles of the window's drawing surface is made ready the same way, and
// the X server, which shares the picture memory, is then made to read it once (ServerReadAhead).
//
// The memory is made at the size given, which the window's first paint then keeps using as long as its own size
// fits in it. Nothing else may use the memory before finish() has returned: the toolkit paints a window only once
// it is exposed, so finishing at the window's first exposure, and before its memory is resized, is enough.
class PictureMemoryWarmUp {
public:
    // Makes the picture memory of `window`, a top-level window, at `size` and starts touching it. Does nothing
    // where the memory is not an image in this process.
    void start(QWidget& window, QSize size);
    // Waits until every page is touched; at once when none are being touched.
    void finish();

private:
    std::vector<std::jthread> touchers_;  // joined at the latest when the warm-up goes
};

}  // namespace platform
