#include "engine/draw/texture_cache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
