#pragma once

#include "platform/engine/Geometry.h"

namespace ink {

/// The tooltip of one sub-skill of a hero's skill. The point `anchor` of it (as in `Anchor::BottomRight`) lies at
/// `onScreen`, moved as little as keeps the whole box on the screen. The skill is the one on show where the sub-skill
/// was tapped, rather than the first skill found that lists it: a sub-skill that two skills share then reads the slots
/// of the skill that the player is looking at.
struct SubSkillInfoLayer {
    static void show(Point anchor, Point onScreen, int subSkillId, int heroId, int skillId);
};

}  // namespace ink
