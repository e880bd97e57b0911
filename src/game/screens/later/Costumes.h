#pragma once

#include <functional>

namespace ink {

/// The lead hero's costumes.
struct FashionLayer {
    static void show(const std::function<void()>& onClosed);
};

}  // namespace ink
