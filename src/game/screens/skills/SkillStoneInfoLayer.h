#pragma once

#include "platform/engine/Geometry.h"

namespace ink {

/// The tooltip of a skill stone: name, level, the chance it adds, description and price in stone score. The first
/// touch anywhere closes it and goes on to what lies under it.
struct SkillStoneInfoLayer {
    /// The point `anchor` of the tooltip, in fractions of its size, lies at `onScreen`.
    static void show(Point anchor, Point onScreen, int modelId);
};

}  // namespace ink
