#include "platform/SlabAllocator.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

#include "platform/MemoryPages.h"

namespace platform {

namespace {

// A slab at an address that is a multiple of its size: the kernel can back only such a range by one huge page.
std::byte* mapAlignedSlab() {
    constexpr std::size_t size = SlabAllocator::kSlabBytes;
    void* const mapped = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* const start = static_cast<std::byte*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    auto* const aligned = start + ((size - address % size) % size);
    if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
    if (aligned + size < start + 2 * size) {
        munmap(aligned + size, static_cast<std::size_t>(start + 2 * size - (aligned + size)));
    }
    // Only advice: where it fails (huge pages off or not built in), the slab is ordinary memory.
    madvise(aligned, size, MADV_HUGEPAGE);
    return aligned;
}

}  // namespace

SlabAllocator::SlabAllocator(std::size_t slotBytes) : slotBytes_(slotBytes), slotsPerSlab_(kSlabBytes / slotBytes) {
    assert(std::has_single_bit(slotBytes) && slotBytes >= 64 && slotBytes <= kSlabBytes);
}

SlabAllocator::~SlabAllocator() {
    for (const Slab& s : slabs_) munmap(s.base, kSlabBytes);
}

SlabAllocator::Slab& SlabAllocator::addSlab(std::byte* base) {
    Slab s{base, std::vector<std::uint64_t>((slotsPerSlab_ + 63) / 64, ~std::uint64_t(0))};
    if (slotsPerSlab_ % 64) s.free.back() = (std::uint64_t(1) << (slotsPerSlab_ % 64)) - 1;
    slabs_.push_back(std::move(s));
    return slabs_.back();
}

SlabAllocator::Slab* SlabAllocator::slabWithFreeSlot() {
    const auto slab =
        std::find_if(slabs_.begin(), slabs_.end(), [this](const Slab& s) { return s.used < slotsPerSlab_; });
    return slab != slabs_.end() ? &*slab : nullptr;
}

void SlabAllocator::reserve() {
    {
        const std::lock_guard lock(mutex_);
        if (slabWithFreeSlot()) return;
    }
    // Made, and its pages made present, outside the lock: a take meanwhile is not held up for it.
    std::byte* const base = mapAlignedSlab();
    if (!base) return;
    makePagesPresent(base, kSlabBytes);
    const std::lock_guard lock(mutex_);
    addSlab(base);
}

void* SlabAllocator::take() {
    const std::lock_guard lock(mutex_);
    Slab* s = slabWithFreeSlot();
    if (!s) {
        std::byte* const base = mapAlignedSlab();
        if (!base) return nullptr;
        s = &addSlab(base);
    }
    // The lowest free slot: where huge pages are off, the pages already touched are used again first.
    const auto word = std::find_if(s->free.begin(), s->free.end(), [](std::uint64_t w) { return w != 0; });
    const int bit = std::countr_zero(*word);
    *word &= *word - 1;
    ++s->used;
    const auto slot = static_cast<std::size_t>(word - s->free.begin()) * 64 + static_cast<std::size_t>(bit);
    return s->base + slot * slotBytes_;
}

void SlabAllocator::give(void* slot) {
    if (!slot) return;
    const std::lock_guard lock(mutex_);
    auto* const p = static_cast<std::byte*>(slot);
    const auto slab = std::find_if(slabs_.begin(), slabs_.end(),
                                   [p](const Slab& s) { return p >= s.base && p < s.base + kSlabBytes; });
    if (slab == slabs_.end()) return;
    const auto index = static_cast<std::size_t>(p - slab->base) / slotBytes_;
    const std::uint64_t bit = std::uint64_t(1) << (index % 64);
    if (slab->free[index / 64] & bit) return;  // given twice: counting it again would free a live slab
    slab->free[index / 64] |= bit;
    if (--slab->used == 0) {
        munmap(slab->base, kSlabBytes);
        slabs_.erase(slab);
    }
}

std::size_t SlabAllocator::slabs() const {
    const std::lock_guard lock(mutex_);
    return slabs_.size();
}

std::size_t SlabAllocator::slotsInUse() const {
    const std::lock_guard lock(mutex_);
    std::size_t used = 0;
    for (const Slab& s : slabs_) used += s.used;
    return used;
}

}  // namespace platform
