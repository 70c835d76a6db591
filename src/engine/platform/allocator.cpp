#include "engine/platform/allocator.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

void TuneAllocator() {
#ifdef __GLIBC__
    constexpr int OWN_MAPPING_BYTES = 256 << 10;
    // More than a software rasteriser takes and frees in every frame, or each would fault its pages in anew.
    constexpr int SPARE_HEAP_BYTES = 32 << 20;
    // Pictures are read on threads that come and go, and each new one would leave a heap of its own behind.
    constexpr int HEAPS = 2;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP_BYTES);
    mallopt(M_ARENA_MAX, HEAPS);
#endif
}

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}
