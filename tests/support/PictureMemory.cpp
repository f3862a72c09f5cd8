/*
 * Inspects a window's backing-store image from outside Qt. pagesInMemory asks mincore whether each
 * page of a range is resident. The server check finds which file maps the image in
 * /proc/self/maps, takes the X server's pid from the xcb socket's peer credentials, and sums the
 * server's resident bytes of that file from its smaps. Both window checks are false when the
 * backing store is not a QImage.
 */
#include "support/PictureMemory.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Only an image paint device has raw bits to inspect; any other backing store yields nullptr.
const QImage* pictureMemory(QWidget& window) {
    const QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    return static_cast<const QImage*>(device);
}

// The file a mapping of the process maps, as "device inode" in its maps file, from the mapping's header line.
std::string mappedFile(const std::string& header) {
    std::istringstream fields(header);
    std::string range, rights, offset, device, inode;
    fields >> range >> rights >> offset >> device >> inode;
    // Anonymous mappings show inode 0 or none and give an empty key; device "08:01" with inode
    // "123456" gives "08:01 123456".
    return inode.empty() || inode == "0" ? std::string() : device + " " + inode;
}

std::string fileMappedAt(const void* address) {
    std::ifstream maps("/proc/self/maps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (std::string line; std::getline(maps, line);) {
        // Each line begins "from-to" in hex; the first parse stops at the dash, and the second
        // starts just past it.
        const std::uintptr_t from = std::strtoull(line.c_str(), nullptr, 16);
        const std::uintptr_t to = std::strtoull(line.c_str() + line.find('-') + 1, nullptr, 16);
        if (from <= at && at < to) return mappedFile(line);
    }
    return {};
}

// The bytes of `file` that process `pid` has in its page tables, over all its mappings of it.
long long residentBytes(pid_t pid, const std::string& file) {
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    long long bytes = 0;
    bool inFile = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.rfind("Rss:", 0) == 0) {
            if (inFile) bytes += std::stoll(line.substr(4)) * 1024;
        } else if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            inFile = mappedFile(line) == file;  // the next mapping's header: its address range first
        }
    }
    return bytes;
}

}  // namespace

bool pagesInMemory(const void* from, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // mincore needs a page-aligned start: with 4096-byte pages, 100 bytes from 5000 become the
    // range 4096..5100, one page.
    const auto start = reinterpret_cast<std::uintptr_t>(from) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(from) + bytes;
    std::vector<unsigned char> pages((end - start + page - 1) / page);
    // An empty range or a failing mincore counts as not in memory.
    if (pages.empty() || mincore(reinterpret_cast<void*>(start), end - start, pages.data()) != 0) return false;
    // Bit 0 of each mincore entry marks its page as resident.
    return std::all_of(pages.begin(), pages.end(), [](unsigned char p) { return (p & 1) != 0; });
}

bool pictureMemoryInMemory(QWidget& window) {
    const QImage* image = pictureMemory(window);
    return image != nullptr && pagesInMemory(image->constBits(), static_cast<std::size_t>(image->sizeInBytes()));
}

bool pictureMemoryMappedByTheServer(QWidget& window) {
    const QImage* image = pictureMemory(window);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (image == nullptr || x11 == nullptr) return false;
    const std::string file = fileMappedAt(image->constBits());
    xcb_connection_t* c = x11->connection();
    ucred server{};
    socklen_t length = sizeof server;
    // SO_PEERCRED on the connection's socket gives the pid of the process at its other end.
    if (file.empty() || getsockopt(xcb_get_file_descriptor(c), SOL_SOCKET, SO_PEERCRED, &server, &length) != 0)
        return false;
    // The reply comes only after the server has handled every earlier request, so its mappings are
    // current; the reply itself is freed unread.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const long long page = sysconf(_SC_PAGESIZE);
    // Only the image's whole pages are required, so the size is rounded down to a page multiple.
    return residentBytes(server.pid, file) >= image->sizeInBytes() / page * page;
}
