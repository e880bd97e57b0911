#pragma once

#include "game/toolkit/TipLayer.h"

namespace ink {

// What the activity windows share of their look.
inline constexpr Color PALE_YELLOW{255, 255, 162};
inline constexpr TipStyle NARROW_TIP{.width = 100};

}  // namespace ink
