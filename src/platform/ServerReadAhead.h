#pragma once

#include <QSize>
#include <cstdint>

class QWidget;
struct xcb_connection_t;

namespace platform {

// Has the X server read a window's picture memory once, ahead of the window's first picture. That memory is shared
// with the server, which maps it page by page on its first read of it: at 1920x1080 some 10 ms on the server's one
// thread, all on the first picture's way to the screen. Read ahead, into a pixmap one pixel wide, while the window is
// built, it costs the first picture nothing. The pixels read are thrown away.
class ServerReadAhead {
public:
    // Taken on the window thread, where the toolkit keeps its connection: the window and the size of its picture
    // memory, as an image of 32 bits a pixel. Where the window is not on an X server, the read-ahead does nothing.
    ServerReadAhead(QWidget& window, QSize pictureSize);
    // On any thread: finds the memory among the program's resources on the server, and asks the server to read a
    // pixel of every page of it. Waits for the finding, a few round trips, but not for the reading.
    void run() const;

private:
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    QSize size_;
};

}  // namespace platform
