#pragma once

#include <QSize>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace platform {

// Has the X server read a window's picture memory once, ahead of the window's first picture. That memory is shared
// with the server, which maps it page by page on its first read of it: at 1920x1080 some 10 ms on the server's one
// thread, all on the first picture's way to the screen. Read ahead while the window is built, into a pixmap one
// pixel wide whose pixels are thrown away, it costs the first picture nothing.
class ServerReadAhead {
public:
    // The memory is best read in pieces of this size: the server reads one in a millisecond or so.
    static constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

    // Taken on the window thread, where the toolkit keeps its connection: the window and the size of its picture
    // memory, an image of 32 bits a pixel. Where the window is not on an X server, nothing is read.
    ServerReadAhead(QWidget& window, QSize pictureSize);
    // Once every reader is gone.
    ~ServerReadAhead();
    ServerReadAhead(const ServerReadAhead&) = delete;
    ServerReadAhead& operator=(const ServerReadAhead&) = delete;

    // One thread's reading, a piece at a time, each asked as soon as its pages are in this process's memory: the
    // server has then only to map them. A piece asked waits for the one before, so that the requests of the window
    // thread, which the server answers in turn, wait behind two pieces at most. Gone, it has waited for the last.
    class Reader {
    public:
        explicit Reader(ServerReadAhead& memory) : memory_(memory) {}
        ~Reader() { wait(); }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        // The bytes of the picture memory from `from` up to `to`.
        void read(std::size_t from, std::size_t to);

    private:
        void wait();

        ServerReadAhead& memory_;
        std::vector<unsigned int> asked_;  // the requests of the piece under way
    };

private:
    // Finds the memory among the program's resources on the server, and makes the pixmap read into.
    void find();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    QSize size_;
    std::once_flag found_;
    std::atomic<bool> reading_ = false;  // while the memory is found and no read has failed
    std::uint32_t segment_ = 0, pixmap_ = 0, gc_ = 0;
    std::uint8_t depth_ = 0;
    int pixmapRows_ = 0;
};

}  // namespace platform
