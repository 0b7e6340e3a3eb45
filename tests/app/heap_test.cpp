// The allocator's settings for large picture buffers: a placement's buffers, freed, serve the next
// one without the kernel handing out fresh pages again.
#include "app/heap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <cstddef>
#include <memory>

namespace {

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A placement's large buffers at once (a 3000 x 2000 decode, the resampling to the frame, a
// page's paint), each page written, then all freed; the page faults that took.
long OnePlacementsBuffers() {
    constexpr std::array<std::size_t, 3> kSizes = {24'000'000, 14'700'000, 16'000'000};
    const long before = MinorFaults();
    std::array<std::unique_ptr<char[]>, 3> buffers;
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        buffers[i].reset(new char[kSizes[i]]);
        volatile char* p = buffers[i].get();
        for (std::size_t at = 0; at < kSizes[i]; at += 4096) p[at] = char(at);
    }
    buffers = {};
    return MinorFaults() - before;
}

TEST(HeapTest, APlacementsLargeBuffersReuseThePagesOfTheLastOne) {
    modGlobal::KeepLargeBuffersInHeap();
    OnePlacementsBuffers();
    OnePlacementsBuffers();
    // 55 MB is some 13,400 pages: left to itself the allocator gives each placement all of them
    // afresh (the first of each size mapped and unmapped, later ones trimmed off the heap).
    EXPECT_LT(OnePlacementsBuffers(), 1000);
}

} // namespace
