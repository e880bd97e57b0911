#pragma once

namespace ink {

class Scene;

/// Adds what waits for the player to a city or open-map scene that has just got its bars and menus. The scene need not
/// be the running one yet.
void firstOPenInScene(Scene& scene);

}  // namespace ink
