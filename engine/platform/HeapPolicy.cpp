#include "engine/platform/HeapPolicy.h"

#include <malloc.h>

#include "engine/base/Log.h"

namespace engine {

void HeapPolicy::giveBigBlocksTheirOwnPages() {
    // A fixed threshold also stops glibc from moving it later.
    if (mallopt(M_MMAP_THRESHOLD, kOwnPagesBytes) != 1)
        log("heap: cannot set the threshold for blocks of their own");
}

void HeapPolicy::returnFreePages() {
    malloc_trim(0);
}

}  // namespace engine
