#pragma once

#include "game/state/Asker.h"
#include "platform/engine/Node.h"

namespace ink {

/// The popup of one meridian point, whose button opens or raises the point.
struct MeridianInfoLayer {
    /// Hangs the popup from `anchor` of itself at `onScreen`, inside the screen. Its raise is asked from `tab`.
    static void show(Point anchor, Point onScreen, int meridianId, int pointId, int heroId, Asker tab = {});
};

}  // namespace ink
