#pragma once

namespace ink {

class Scene;

/// The activity bar of the main scenes.
struct ActivitiesLayer {
    static void addTo(Scene& scene);
};

}  // namespace ink
