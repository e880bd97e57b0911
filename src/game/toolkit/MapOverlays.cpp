/*
 * Collects functions that static objects register, and runs them on a map scene.
 */
#include "game/toolkit/MapOverlays.h"

#include <vector>

namespace ink {
namespace {

std::vector<void (*)(Scene&)>& overlays() {
    // Built at the first registration, whichever source file is initialised first.
    static std::vector<void (*)(Scene&)> adders;
    return adders;
}

}  // namespace

MapOverlays::MapOverlays(void (*add)(Scene& scene)) {
    overlays().push_back(add);
}

void addMapOverlays(Scene& scene) {
    for (auto* add : overlays()) add(scene);
}

}  // namespace ink
