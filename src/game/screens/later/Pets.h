#pragma once

namespace ink {

/// The pet's suits.
struct PetSuitLayer {
    static void show();
};

/// Calling a rare treasure.
struct CallSuitLayer {
    static void show();
};

}  // namespace ink
