#pragma once

#include <functional>

#include "platform/engine/Scene.h"

namespace ink {

/// The round button in the top right corner of a map that leads back to the city.
void createBackToCityMenu(Scene& scene, std::function<void()> onTap);

}  // namespace ink
