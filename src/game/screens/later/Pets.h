#pragma once

namespace ink {

/// Fishing with bait, over the pet screen.
struct FishingLayer {
    static void show();
};

/// The pet's suits.
struct PetSuitLayer {
    static void show();
};

/// Calling a rare treasure.
struct CallSuitLayer {
    static void show();
};

}  // namespace ink
