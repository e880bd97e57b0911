#pragma once

namespace ink {

/// The screen where stones go into the sub-skill slots of one hero's skill.
struct SubSkillLayer {
    static void show(int heroId, int skillId);
};

}  // namespace ink
