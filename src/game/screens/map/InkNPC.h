#pragma once

namespace ink {

class DynamicActionSprite;

/// Dresses pet sprites. A pet or a suit that the tables lack leaves the sprite as it is.
struct InkNPC {
    static void resetSuit(DynamicActionSprite& sprite, int petId, int petLevel);
    static void dressSuit(DynamicActionSprite& sprite, int petSuitId);
};

}  // namespace ink
