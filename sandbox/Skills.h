#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_skill.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The skills that the role's heroes have learnt. The veteran has some from books, in and out of slots.
struct LearntSkills {
    explicit LearntSkills(Role& role);

    /// Null when the hero has not learnt it.
    LearntSkill* find(int heroId, int skillId);
    /// Adds the skill at level 1, in no slot, unless the hero knows it.
    void learn(int heroId, int skillId, std::int32_t learnTime);

    std::vector<LearntSkill> skills;
};

}  // namespace ink::sandbox
