/*
 * Tests a slab allocator that hands out fixed-size buffers carved from larger slabs. Each test
 * takes buffers with take(), hands them back with give(), and checks slabs() and slotsInUse(). The
 * scripted test writes each buffer's take number through it, then checks that live buffers are
 * aligned to the buffer size, do not overlap and keep their bytes. mincore() is used to check
 * whether a slab's pages are still mapped after it empties. Other tests cover reuse of a freed
 * slot, a buffer given back twice, and reserve() making a slab ready before its buffers are taken.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "platform/SlabAllocator.h"
#include "support/PictureMemory.h"

namespace {

using platform::SlabAllocator;

constexpr std::size_t kTileBytes = 64 * 64 * 4;
// Buffers per slab, by integer division; any remainder of a slab is not counted.
constexpr int kPerSlab = SlabAllocator::kSlabBytes / kTileBytes;

// Takes `take` new buffers, numbered on from those taken before, then gives back those with the numbers listed.
struct Step {
    int take;
    std::vector<int> give;
};

// Returns from, from+stride, … below to; for example numbers(0, 6, 2) gives {0, 2, 4}.
std::vector<int> numbers(int from, int to, int stride = 1) {
    std::vector<int> n;
    for (int i = from; i < to; i += stride) n.push_back(i);
    return n;
}

// Whether the system still maps the page at `p` into the process.
bool mapped(const void* p) {
    unsigned char resident = 0;
    void* const page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t(4095));
    // mincore needs a page-aligned start, so the address is rounded down to a 4096-byte boundary.
    // ENOMEM means the page is not mapped, so a call failing with any other error still counts as
    // mapped.
    return mincore(page, 1, &resident) == 0 || errno != ENOMEM;
}

TEST(SlabAllocator, KeepsLiveBuffersApartAndGivesEmptySlabsBack) {
    // In the holes case, 2*kPerSlab buffers are taken and every even-numbered one is given back,
    // leaving half of each slab free. The next kPerSlab buffers must fill those holes, so the slab
    // count stays at 2.
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::size_t slabsAfter;
    } cases[] = {
        {"one slab filled", {{kPerSlab, {}}}, 1},
        {"one past a slab", {{kPerSlab + 1, {}}}, 2},
        {"holes in two slabs filled before a third is made",
         {{2 * kPerSlab, numbers(0, 2 * kPerSlab, 2)}, {kPerSlab, {}}},
         2},
        {"the first slab emptied", {{2 * kPerSlab, numbers(0, kPerSlab)}}, 1},
        {"a slab of one buffer emptied", {{2 * kPerSlab + 1, {2 * kPerSlab}}}, 2},
        {"everything given back", {{3, numbers(0, 3)}}, 0},
    };
    for (const auto& c : cases) {
        // Each case uses a fresh allocator, so slab counts do not carry over between cases.
        SlabAllocator memory(kTileBytes);
        std::vector<std::byte*> taken;
        std::map<std::byte*, int> live;  // a buffer, and the number it was taken as
        for (const Step& step : c.steps) {
            for (int i = 0; i < step.take; ++i) {
                auto* const b = static_cast<std::byte*>(memory.take());
                ASSERT_NE(b, nullptr) << c.what;
                // The buffer is filled with the low byte of its take number, so a later buffer
                // that shared these bytes would show up as a changed value.
                std::memset(b, static_cast<int>(taken.size() & 0xFF), kTileBytes);
                live[b] = static_cast<int>(taken.size());
                taken.push_back(b);
            }
            for (int n : step.give) {
                memory.give(taken[n]);
                live.erase(taken[n]);
            }
        }
        std::byte* end = nullptr;
        // std::map visits buffers in address order, so comparing each start with the previous end
        // is enough to detect overlap.
        for (const auto& [b, number] : live) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % kTileBytes, 0u) << c.what << ": a tile's alignment";
            EXPECT_TRUE(end == nullptr || b >= end) << c.what << ": buffers overlap";
            end = b + kTileBytes;
            // What was written over the whole buffer is still there: no buffer taken later shared its bytes.
            EXPECT_EQ(std::to_integer<int>(b[0]), number & 0xFF) << c.what;
            EXPECT_EQ(std::to_integer<int>(b[kTileBytes - 1]), number & 0xFF) << c.what;
        }
        for (std::byte* b : taken) {
            if (!live.count(b)) continue;
            EXPECT_TRUE(mapped(b)) << c.what;
        }
        EXPECT_EQ(memory.slotsInUse(), live.size()) << c.what;
        EXPECT_EQ(memory.slabs(), c.slabsAfter) << c.what;
    }
}

TEST(SlabAllocator, TakesAFreedSlotAgainBeforeAFreshOne) {
    SlabAllocator memory(kTileBytes);
    void* const first = memory.take();
    void* const second = memory.take();
    memory.give(first);
    EXPECT_EQ(memory.take(), first);
    memory.give(first);
    memory.give(first);  // given twice by mistake: the slab still holds `second`
    EXPECT_EQ(memory.slabs(), 1u);
    EXPECT_EQ(memory.slotsInUse(), 1u);
    memory.give(second);
}

TEST(SlabAllocator, ReturnsAWhollyFreeSlabToTheSystem) {
    SlabAllocator memory(kTileBytes);
    std::vector<void*> slab;
    for (int i = 0; i < kPerSlab; ++i) slab.push_back(memory.take());
    void* const beyond = memory.take();  // the second slab's first buffer
    // Every page of the first slab is written, so the slab is mapped when it is emptied.
    for (void* b : slab) std::memset(b, 1, kTileBytes);
    for (void* b : slab) memory.give(b);
    // The first slab emptied is unmapped at once, while the second slab, still holding `beyond`,
    // stays mapped.
    EXPECT_FALSE(mapped(slab.front()));
    EXPECT_FALSE(mapped(slab.back()));
    EXPECT_TRUE(mapped(beyond));
    memory.give(beyond);
    EXPECT_FALSE(mapped(beyond));
    EXPECT_EQ(memory.slabs(), 0u);
}

TEST(SlabAllocator, AReservedSlabIsInMemoryBeforeItsBuffersAreTaken) {
    SlabAllocator memory(kTileBytes);
    memory.reserve();
    EXPECT_EQ(memory.slabs(), 1u);
    EXPECT_EQ(memory.slotsInUse(), 0u);
    std::vector<void*> taken;
    for (int i = 0; i < kPerSlab; ++i) taken.push_back(memory.take());
    EXPECT_EQ(memory.slabs(), 1u);
    EXPECT_TRUE(pagesInMemory(taken.front(), kTileBytes));
    EXPECT_TRUE(pagesInMemory(taken.back(), kTileBytes));
    // A slab with a free buffer needs no other; a full one does.
    memory.give(taken.back());
    taken.pop_back();
    // One slot is free here, so reserve() adds no slab; after that slot is retaken, the next
    // reserve() must add one.
    memory.reserve();
    EXPECT_EQ(memory.slabs(), 1u);
    taken.push_back(memory.take());
    memory.reserve();
    EXPECT_EQ(memory.slabs(), 2u);
    for (void* b : taken) memory.give(b);
}

}  // namespace
