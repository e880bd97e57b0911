#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_skill.h"

namespace ink {

// How dragging changes the slots of a hero's learnt skills. Client and server book the same changes.

/// The skill that a hero's slot shows: of his skills that fill it, the last in the list. Null for an empty slot.
LearntSkill* skillShownIn(std::vector<LearntSkill>& skills, int heroId, SkillSlot slot);

/// Puts the skill into the slot, which the skill shown there leaves; the placed skill keeps its other slots.
/// Gives the skill that left, if another did.
LearntSkill* placeSkill(std::vector<LearntSkill>& skills, LearntSkill& placed, SkillSlot slot);

/// Moves the skill shown in `from` to `to`, and one shown in `to` to `from`. False when nothing moves.
bool moveSkill(std::vector<LearntSkill>& skills, int heroId, SkillSlot from, SkillSlot to);

/// Empties the slot. False when it was empty.
bool takeOutSkill(std::vector<LearntSkill>& skills, int heroId, SkillSlot slot);

}  // namespace ink
