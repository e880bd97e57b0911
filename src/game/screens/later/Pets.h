#pragma once

namespace ink {

/// The combat pet.
struct PetLayer {
    static void show();
    static void showFishing();
};

/// The pet's suits.
struct CallSuitLayer {
    static void show();
};

}  // namespace ink
