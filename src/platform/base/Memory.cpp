#include "platform/base/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ink {

void giveLargeBlocksPagesOfTheirOwn() {
#if defined(__GLIBC__)
    // A fixed threshold: by default it rises to the largest block freed so far, after which pictures share the heap.
    constexpr int LARGE_BYTES = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
#endif
}

}  // namespace ink
