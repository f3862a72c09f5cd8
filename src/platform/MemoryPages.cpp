#include "platform/MemoryPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it
#endif

namespace platform {

void makePagesPresent(void* from, std::size_t bytes) {
    const long page = sysconf(_SC_PAGESIZE);
    if (from == nullptr || bytes == 0 || page <= 0) return;
    // The call takes whole pages, from a page's start.
    const auto start = reinterpret_cast<std::uintptr_t>(from) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(from) + bytes;
    // Made present by the kernel where it has the call, whose answer changes nothing below; a piece at a time, as
    // the call keeps other threads from mapping memory meanwhile (loading a library, say).
    const std::uintptr_t piece = 64 * static_cast<std::uintptr_t>(page);
    for (std::uintptr_t at = start; at < end; at += piece)
        madvise(reinterpret_cast<void*>(at), std::min(piece, end - at), MADV_POPULATE_WRITE);
    // Then each page's first write: a page the call made present still costs the processor some 5 µs on its first
    // access on such a machine, and the pages are brought in where the call is refused. A byte a page apart from the
    // first, and the last, which may lie on a page of its own.
    const auto writeBack = [](std::uintptr_t at) {
        volatile auto* const byte = reinterpret_cast<unsigned char*>(at);
        *byte = *byte;
    };
    for (auto at = reinterpret_cast<std::uintptr_t>(from); at < end; at += page) writeBack(at);
    writeBack(end - 1);
}

}  // namespace platform
