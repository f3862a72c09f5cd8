#include "platform/PictureMemoryWarmUp.h"

#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/MemoryPages.h"
#include "platform/ServerReadAhead.h"
#include "platform/SpareCores.h"
#include "platform/TiledImage.h"

namespace platform {

void PictureMemoryWarmUp::start(QWidget& window, QSize size, ServerRead serverRead) {
    finish();
    window.winId();
    QBackingStore* store = window.backingStore();
    if (store == nullptr || size.isEmpty()) return;
    store->resize(size);
    const QPaintDevice* device = store->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return;
    const auto* image = static_cast<const QImage*>(device);
    auto* const first = const_cast<uchar*>(image->constBits());
    const qsizetype bytes = image->sizeInBytes();
    const long page = sysconf(_SC_PAGESIZE);
    if (first == nullptr || bytes <= 0 || page <= 0) return;
    // A picture of more than some 1,000 pages is shared among a few threads where the machine has cores to spare, in
    // whole pages (two at 1920x1080, four at 3840x2160), so that it is ready before the window is built.
    const qsizetype pages = (bytes + page - 1) / page;
    constexpr qsizetype kPagesPerThread = 1024;
    const int most = std::clamp(spareCores(), 1, 4);
    const int threads =
        static_cast<int>(std::clamp<qsizetype>((pages + kPagesPerThread - 1) / kPagesPerThread, 1, most));
    if (serverRead == ServerRead::Ahead) serverRead_ = std::make_unique<ServerReadAhead>(window, image->size());
    for (int t = 0; t < threads; ++t) {
        const auto from = static_cast<std::size_t>(pages * t / threads * page);
        const auto to = static_cast<std::size_t>(t + 1 == threads ? bytes : pages * (t + 1) / threads * page);
        touchers_.emplace_back([first, from, to, last = t + 1 == threads, memory = serverRead_.get()] {
            // A piece at a time, each read by the server, where it reads, while the next is made present here.
            std::optional<ServerReadAhead::Reader> server;
            if (memory != nullptr) server.emplace(*memory);
            for (std::size_t at = from; at < to; at += ServerReadAhead::kPieceBytes) {
                const std::size_t end = std::min(to, at + ServerReadAhead::kPieceBytes);
                makePagesPresent(first + at, end - at);
                if (server) server->read(at, end);
            }
            // The window's surface keeps what is drawn on it in tiles of its own, which the first picture may use.
            if (last) TiledImage::reserveMemory();
        });
    }
}

void PictureMemoryWarmUp::finish() {
    touchers_.clear();
    serverRead_.reset();
}

}  // namespace platform
