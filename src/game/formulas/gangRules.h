#pragma once

#include "game/formulas/Attributes.h"
#include "game/tables/xml_gang.h"

namespace ink {

struct AllianceTaskConfig;

struct GangLevelProgress {
    int level{};
    /// The contribution gathered within the level, at most `span`.
    int gathered{};
    int span{};
};

GangLevelProgress gangLevelOf(int totalContribution);

/// The contribution that leaving a skill level costs; nothing past the end of the list.
std::optional<int> gangSkillPrice(int skillLevel);

/// 0 for a skill or level that the table lacks.
double gangSkillEffect(int skillId, int skillLevel);

/// The effect as the gang screens show it: "+40", or "2%" for the one skill that is a share.
std::string gangSkillEffectText(int skillId, int skillLevel);

/// What the gang's technology, given as levels by skill id, adds to every hero.
AttrMap gangSkillGains(const std::map<int, int>& skillLevels);

/// The skill that a gang gains by winning a treasure of the treasure war.
constexpr int gangSkillOfTreasure(int treasureId) {
    return treasureId + 4;
}

/// The position in `kDefSkillsID` one step (1 or -1) further; it wraps at both ends.
int steppedFoundingSkill(int position, int step);

/// The task's text. A negative progress stands for a delivered task.
std::string allianceTaskText(const AllianceTaskConfig& task, int progress);

}  // namespace ink
