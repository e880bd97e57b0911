#pragma once

#include "platform/engine/Node.h"

namespace ink {

/// The popup of one meridian point, whose button opens or raises the point.
struct MeridianInfoLayer {
    /// Hangs the popup from `anchor` of itself at `onScreen`, inside the screen.
    static void show(Point anchor, Point onScreen, int meridianId, int pointId, int heroId);
};

}  // namespace ink
