#pragma once

namespace ink {

/// The combat pet.
struct PetLayer {
    static void show();
};

/// The pet's suits.
struct CallSuitLayer {
    static void show();
};

}  // namespace ink
