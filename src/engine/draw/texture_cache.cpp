/*
 * Wraps two heap settings of glibc, which do nothing elsewhere, and holds the one shared record of
 * frame costs.
 */
#include "engine/draw/texture_cache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

FrameCosts& FrameCosts::current() {
    static FrameCosts costs;
    return costs;
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void keepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int largeBytes = 2 << 20;
    // Setting it also stops glibc from raising the threshold by itself.
    mallopt(M_MMAP_THRESHOLD, largeBytes);
#endif
}

}  // namespace engine
