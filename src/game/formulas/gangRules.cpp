#include "game/formulas/gangRules.h"

#include <algorithm>

#include "game/tables/Texts.h"
#include "game/tables/xml_league.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

constexpr int PERCENTAGE_SKILL = 4;

struct SkillAttribute {
    int skillId;
    AttrId attribute;
};

constexpr SkillAttribute SKILL_ATTRIBUTES[] = {
    {1, ATTR_ATK},     {2, ATTR_DEF},   {3, ATTR_LIFE},         {5, ATTR_FIXED_DAMAGE},
    {6, ATTR_EVADE},   {7, ATTR_CRIT},  {8, ATTR_AVOID_DAMAGE}, {9, ATTR_RESTORE_LIFE},
    {10, ATTR_MORALE}, {11, ATTR_CRIT}, {12, ATTR_EVADE},
};

}  // namespace

GangLevelProgress gangLevelOf(int totalContribution) {
    const List<int, 0>& thresholds = g_gang->kGangLvlupCost;
    int level = 1;
    while (level < g_gang->iGangLvlUpCount && totalContribution >= thresholds.at(level)) ++level;

    const int start = thresholds.at(level - 1);
    const int end = thresholds.at(level);
    return {.level = level, .gathered = std::clamp(totalContribution, start, end) - start, .span = end - start};
}

std::optional<int> gangSkillPrice(int skillLevel) {
    const int* price = g_gang->kSkillLvlupCost.find(skillLevel);
    return price ? std::optional(*price) : std::nullopt;
}

double gangSkillEffect(int skillId, int skillLevel) {
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(skillId);
    const double* effect = skill ? skill->kEffect.find(skillLevel) : nullptr;
    return effect ? *effect : 0;
}

std::string gangSkillEffectText(int skillId, int skillLevel) {
    const double effect = gangSkillEffect(skillId, skillLevel);
    return skillId == PERCENTAGE_SKILL ? formatNumber(effect * 100) + "%" : "+" + formatWhole(effect);
}

AttrMap gangSkillGains(const std::map<int, int>& skillLevels) {
    AttrMap gains;
    for (const auto& [skillId, attribute] : SKILL_ATTRIBUTES) {
        const auto learnt = skillLevels.find(skillId);
        if (learnt != skillLevels.end()) gains[attribute] += gangSkillEffect(skillId, learnt->second);
    }
    return gains;
}

int steppedFoundingSkill(int position, int step) {
    const int count = g_gang->skills.kDefSkillsID.size();
    if (position + step < 1) return count;
    return position + step > count ? 1 : position + step;
}

std::string allianceTaskText(const AllianceTaskConfig& task, int progress) {
    return fillPlaceholders(task.description, {task.count, progress < 0 ? task.count : progress});
}

}  // namespace ink
