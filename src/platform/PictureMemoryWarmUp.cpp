#include "platform/PictureMemoryWarmUp.h"

#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/ServerReadAhead.h"
#include "platform/TiledImage.h"

namespace platform {

void PictureMemoryWarmUp::start(QWidget& window, QSize size) {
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
    // The same byte written back: the page is made present and writable for this process, its pixels unchanged.
    const auto touch = [page](uchar* from, uchar* to) {
        for (uchar* at = from; at < to; at += page) {
            volatile uchar* const byte = at;
            *byte = *byte;
        }
    };
    // One thread touches some 1,000 pages while the window is built: a larger picture is shared among a few threads
    // where the machine has cores to spare, in whole pages (2 at 1920x1080, 4 at 3840x2160).
    const qsizetype pages = (bytes + page - 1) / page;
    constexpr qsizetype kPagesPerThread = 1024;
    const int spare = std::max(static_cast<int>(std::thread::hardware_concurrency()) - 2, 1);
    const int threads =
        static_cast<int>(std::clamp<qsizetype>((pages + kPagesPerThread - 1) / kPagesPerThread, 1, std::min(spare, 4)));
    const ServerReadAhead serverRead(window, image->size());
    const auto touching = std::make_shared<std::atomic<int>>(threads);
    for (int t = 0; t < threads; ++t) {
        uchar* const from = first + pages * t / threads * page;
        uchar* const to = t + 1 == threads ? first + bytes : first + pages * (t + 1) / threads * page;
        touchers_.emplace_back([touch, from, to, last = t + 1 == threads, serverRead, touching] {
            touch(from, to);
            if (last) {
                touch(to - 1, to);
                // The window's surface keeps what is drawn on it in tiles of its own, which the first picture may use.
                TiledImage::reserveMemory();
            }
            // Once every page is in memory, the server has only to map them: the thread done last has it read them.
            if (touching->fetch_sub(1) == 1) serverRead.run();
        });
    }
}

void PictureMemoryWarmUp::finish() { touchers_.clear(); }

}  // namespace platform
