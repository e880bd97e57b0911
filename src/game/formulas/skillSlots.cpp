#include "game/formulas/skillSlots.h"

namespace ink {

LearntSkill* skillShownIn(std::vector<LearntSkill>& skills, int heroId, SkillSlot slot) {
    LearntSkill* shown = nullptr;
    for (LearntSkill& skill : skills) {
        if (skill.hero_id == heroId && skill.pos.has(slot)) shown = &skill;
    }
    return shown;
}

LearntSkill* placeSkill(std::vector<LearntSkill>& skills, LearntSkill& placed, SkillSlot slot) {
    LearntSkill* displaced = skillShownIn(skills, placed.hero_id, slot);
    placed.pos.add(slot);
    // Dropped on a slot that it fills already, it displaces nothing, and so hands no scrolls over to itself.
    if (displaced == &placed) return nullptr;
    if (displaced) displaced->pos.remove(slot);
    return displaced;
}

bool moveSkill(std::vector<LearntSkill>& skills, int heroId, SkillSlot from, SkillSlot to) {
    LearntSkill* moved = skillShownIn(skills, heroId, from);
    if (from == to || !moved) return false;
    LearntSkill* other = skillShownIn(skills, heroId, to);
    // A skill that fills both slots fills them still.
    if (other == moved) return true;
    moved->pos.remove(from);
    moved->pos.add(to);
    if (other) {
        other->pos.remove(to);
        other->pos.add(from);
    }
    return true;
}

bool takeOutSkill(std::vector<LearntSkill>& skills, int heroId, SkillSlot slot) {
    LearntSkill* taken = skillShownIn(skills, heroId, slot);
    if (taken) taken->pos.remove(slot);
    return taken != nullptr;
}

}  // namespace ink
