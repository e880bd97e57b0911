#pragma once

namespace ink {

class Scene;

/// What waits for the player on a city or open-map scene that has just got its bars and menus. The feature that holds
/// it says so in its own source file, so that the maps reach it without including it:
///     const MapOverlays waiting{firstOPenInScene};
struct MapOverlays {
    explicit MapOverlays(void (*add)(Scene& scene));
};

/// Adds them to a new map scene, in the order they were registered. The scene need not be the running one yet.
void addMapOverlays(Scene& scene);

}  // namespace ink
