#include "app/heap.h"

#include <cstdlib> // defines __GLIBC__ with the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace modGlobal {

void KeepLargeBuffersInHeap() {
#if defined(__GLIBC__)
    // 32 MB is the largest threshold the allocator takes; a fixed one also ends its own raising.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace modGlobal
