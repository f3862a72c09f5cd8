#include "platform/PictureMemoryWarmUp.h"

#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>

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
    toucher_ = std::jthread([first, bytes, page] {
        // The same byte written back: the page is made present and writable for this process, its pixels unchanged.
        const auto touch = [](uchar* at) {
            volatile uchar* const byte = at;
            *byte = *byte;
        };
        for (qsizetype at = 0; at < bytes; at += page) touch(first + at);
        touch(first + bytes - 1);
        // The window's surface keeps what is drawn on it in tiles of its own, which the first picture may use.
        TiledImage::reserveMemory();
    });
}

void PictureMemoryWarmUp::finish() {
    if (toucher_.joinable()) toucher_.join();
}

}  // namespace platform
