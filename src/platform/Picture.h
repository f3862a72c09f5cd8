#pragma once

#include <QFuture>
#include <QImage>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A picture as a control holds it: drawn from its vector source at whatever size it is painted, so it stays sharp
// at every window size. Copies share the source and its cache of rendered sizes. The source is read on first use,
// so a start that shows few pictures parses few.
class Picture {
public:
    Picture() = default;
    // A vector picture from a resource or file path (".svg"), or a raster picture (".png"); null when there is no
    // such file. A file that cannot be read is logged on first use and paints nothing.
    static Picture load(const std::string& path);

    bool isNull() const { return !data_; }
    // The picture's own size in pixels, as a control sized to its picture takes it.
    QSize naturalSize() const;
    // The picture rendered at exactly this many device pixels; rendered once per size, then taken from the cache.
    // Safe from any thread.
    QImage renderedAt(QSize devicePixels) const;

    // Renders the pictures at this size on the one worker thread, so that the window thread finds them ready.
    // A later call from the same requester at another size supersedes what the earlier ones have not done yet: a
    // window that changes size wants only its new size, while another window's pictures still count.
    static QFuture<void> prepare(std::vector<Picture> pictures, QSize devicePixels, const void* requester = nullptr);
    // How many renders the window thread has done itself: each one holds up the game's drawing.
    static int windowThreadRenders();

    bool operator==(const Picture& o) const { return data_ == o.data_; }

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

}  // namespace platform
