#pragma once

#include "platform/engine/Geometry.h"

namespace ink {

/// The tooltip of one sub-skill of a hero's skill. The point `anchor` of it (as in `Anchor::BottomRight`) lies at
/// `onScreen`.
struct SubSkillInfoLayer {
    static void show(Point anchor, Point onScreen, int subSkillId, int heroId, int skillId);
};

}  // namespace ink
