#include "platform/base/Memory.h"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ink {
namespace {

std::atomic<bool> pagesToGiveBack = false;

}  // namespace

void giveLargeBlocksPagesOfTheirOwn() {
#if defined(__GLIBC__)
    // A fixed threshold: by default it rises to the largest block freed so far, after which pictures share the heap.
    constexpr int LARGE_BYTES = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
#endif
}

void giveBackFreedPagesSoon() {
    pagesToGiveBack = true;
}

void giveBackFreedPagesIfAsked() {
    if (!pagesToGiveBack.exchange(false)) return;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace ink
