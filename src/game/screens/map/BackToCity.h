#pragma once

#include <functional>

#include "platform/engine/Scene.h"

namespace ink {

/// The frame of the button below, which fills the corner.
inline constexpr Size BACK_TO_CITY_SIZE{64.5, 63.5};

/// The round button in the top right corner of a map that leads back to the city.
void createBackToCityMenu(Scene& scene, std::function<void()> onTap);

}  // namespace ink
