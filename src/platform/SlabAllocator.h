#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// Buffers of one size carved from 2 MB slabs that ask the system for huge pages. Where the first touch of a fresh
// 4 KB page is dear (a virtual machine can take 10 µs a page), a slab backed by one huge page costs one fault for
// all its buffers. Where huge pages are off, a slab is plain memory and works the same.
// A freed buffer's slot is taken again first; a slab left wholly free goes back to the system, so memory given up
// leaves the process. Safe to use from any thread.
class SlabAllocator {
public:
    static constexpr std::size_t kSlabBytes = std::size_t(2) << 20;

    // `slotBytes` divides the slab into whole slots: a power of two from 64 bytes to the slab's size.
    explicit SlabAllocator(std::size_t slotBytes);
    ~SlabAllocator();
    SlabAllocator(const SlabAllocator&) = delete;
    SlabAllocator& operator=(const SlabAllocator&) = delete;

    std::size_t slotBytes() const { return slotBytes_; }
    // A buffer of `slotBytes`, aligned to it; nullptr when the system has no memory to give.
    void* take();
    // Gives back a buffer that `take` gave.
    void give(void* slot);
    // Has a slab with a free slot ready, its memory first touched by the calling thread: the first takes from it
    // then pay no first-touch cost on the thread that draws. Does nothing while some slab has a free slot.
    void reserve();

    std::size_t slabs() const;
    std::size_t slotsInUse() const;

private:
    struct Slab {
        std::byte* base;
        std::vector<std::uint64_t> free;  // one bit per slot, set while the slot is free
        std::size_t used = 0;
    };
    // Adds a slab at `base`, all its slots free.
    Slab& addSlab(std::byte* base);
    // The oldest slab with a free slot, or none; under the lock.
    Slab* slabWithFreeSlot();

    const std::size_t slotBytes_;
    const std::size_t slotsPerSlab_;
    mutable std::mutex mutex_;
    std::vector<Slab> slabs_;  // in the order they were made: the oldest are filled first, so the newer empty out
};

}  // namespace platform
