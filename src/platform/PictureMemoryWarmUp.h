#pragma once

#include <QSize>
#include <memory>
#include <thread>
#include <vector>

#include "platform/ServerReadAhead.h"

class QWidget;

namespace platform {

// Makes a top-level window's picture memory ready on threads of its own while the window thread builds the
// window. The first write to a fresh page of memory costs 10 to 20 µs on some virtual machines: some 30 ms of a
// 1920x1080 window's first paint, all on the window thread, unless the pages have been made present before. Making
// them present changes no pixel. The memory of the first tiles of the window's drawing surface is made ready the same
// way, and the X server, which shares the picture memory, is then made to read it once (ServerReadAhead).
//
// The memory is made at the size given, which the window's first paint then keeps using as long as its own size
// fits in it. Nothing else may use the memory before finish() has returned: the toolkit paints a window only once
// it is exposed, so finishing at the window's first exposure, and before its memory is resized, is enough. Where the
// memory is made again later, as for a window uncovered, finishing at once still shares the work among the threads.
class PictureMemoryWarmUp {
public:
    // Whether the server reads the memory ahead too. Only while the window is built is it worth it: the window
    // thread's own requests then wait behind the reading, and finish() waits for the whole of it.
    enum class ServerRead { Ahead, Not };

    // Makes the picture memory of `window`, a top-level window, at `size` and starts making it ready. Does nothing
    // where the memory is not an image in this process.
    void start(QWidget& window, QSize size, ServerRead serverRead = ServerRead::Ahead);
    // Waits until every page is made present, and read by the server where asked; at once when nothing is under way.
    void finish();

private:
    std::unique_ptr<ServerReadAhead> serverRead_;
    std::vector<std::jthread> touchers_;  // joined at the latest when the warm-up goes, before what they use
};

}  // namespace platform
