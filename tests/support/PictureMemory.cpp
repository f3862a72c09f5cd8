#include "support/PictureMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <vector>

bool pictureMemoryInMemory(QWidget& window) {
    const QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) return false;
    const auto* image = static_cast<const QImage*>(device);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(image->constBits()) / page * page;
    const auto to = reinterpret_cast<std::uintptr_t>(image->constBits()) + image->sizeInBytes();
    std::vector<unsigned char> pages((to - from + page - 1) / page);
    if (pages.empty() || mincore(reinterpret_cast<void*>(from), to - from, pages.data()) != 0) return false;
    return std::all_of(pages.begin(), pages.end(), [](unsigned char p) { return (p & 1) != 0; });
}
