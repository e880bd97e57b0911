/*
 * Works out gang levels, skill effects, donation and quitting prices, member caps, boss scores and
 * alliance ratios. Levels and skills are read from the loaded gang table `g_gang`, which must be
 * there before those functions run; the prices, caps and ratios are plain arithmetic. Skill
 * effects all pass through gangSkillEffect, so a missing entry counts as 0 in texts and sums
 * alike.
 */
#include "game/formulas/gangRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Two skills may raise one attribute, as 7 and 11 do for ATTR_CRIT, so gangSkillGains adds instead
// of assigning. Skill 4 has no entry and thus adds nothing there.
constexpr SkillAttribute SKILL_ATTRIBUTES[] = {
    {1, ATTR_ATK},     {2, ATTR_DEF},   {3, ATTR_LIFE},         {5, ATTR_FIXED_DAMAGE},
    {6, ATTR_EVADE},   {7, ATTR_CRIT},  {8, ATTR_AVOID_DAMAGE}, {9, ATTR_RESTORE_LIFE},
    {10, ATTR_MORALE}, {11, ATTR_CRIT}, {12, ATTR_EVADE},
};

}  // namespace

GangLevelProgress gangLevelOf(int totalContribution) {
    const List<int, 0>& thresholds = g_gang->kGangLvlupCost;
    // The list counts from 0: level n begins at position n - 1 and ends at position n. With
    // thresholds 0, 100 and 300, a total of 150 is level 2, with 50 gathered of a span of 200.
    int level = 1;
    while (level < g_gang->iGangLvlUpCount && totalContribution >= thresholds.at(level)) ++level;

    const int start = thresholds.at(level - 1);
    const int end = thresholds.at(level);
    // At the top level the total may pass `end`; the clamp then shows a full bar.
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

// Positions count from 1. A step past either end lands on the opposite end, however large it is.
int steppedFoundingSkill(int position, int step) {
    const int count = g_gang->skills.kDefSkillsID.size();
    if (position + step < 1) return count;
    return position + step > count ? 1 : position + step;
}

double calcGangContriCostByMoney(int curTimes, int times) {
    constexpr std::int64_t maxFreeTimes = 10, initCost = 2000, delta = 2000;
    // No donations cost nothing, and a count below zero counts as none: neither may give a negative price.
    if (times <= 0) return 0;
    // The sums are made in 64 bits, so that a large `times` cannot overflow them.
    const std::int64_t done = std::max(curTimes, 0);
    const std::int64_t last = done + times;
    // The flat part covers only donations up to the tenth. Without the condition, a `done` above
    // 10 would make the minimum negative.
    const std::int64_t flat =
        done + 1 <= maxFreeTimes ? std::min(maxFreeTimes - done, std::int64_t{times}) * initCost : 0;
    if (last <= maxFreeTimes) return static_cast<double>(flat);

    // The rest is an arithmetic series from donation `start` to `last`. With 8 done and 4 more,
    // the flat part is 2 * 2000 = 4000, the 11th and 12th cost 4000 and 6000, and the total is
    // 14000.
    const std::int64_t start = std::max(done + 1, maxFreeTimes + 1);
    const std::int64_t first = initCost + (start - maxFreeTimes) * delta;
    const std::int64_t final = first + (last - start) * delta;
    return static_cast<double>(flat) + static_cast<double>(first + final) * static_cast<double>(last - start + 1) / 2;
}

double calcAlliExitCost(int exitTimes, double base_price, double inc_price) {
    return base_price + exitTimes * inc_price;
}

int calcMaxGangMembers(int gang_level) {
    return std::min(20 + gang_level, 50);
}

int calcMaxGangPositionMembers(int gang_level, int position) {
    const auto perStep = [gang_level](int step, int each) {
        // Each begun step counts in full: post 3 holds 4 members at level 50 and 8 at level 51.
        // The cast keeps the fraction that the ceiling needs.
        return floorToInt(std::ceil(static_cast<double>(gang_level) / step)) * each;
    };
    switch (position) {
        case 1: return 1;
        case 2: return 2;
        case 3: return perStep(50, 4);
        case 4: return perStep(20, 2);
        case 5: return perStep(20, 4);
        default: return -1;
    }
}

double calcGangCovertContris(int contris) {
    return contris / 100.0;
}

int calcCallBossScore(int type, int role_level) {
    const double square = static_cast<double>(role_level) * role_level / 20;
    if (type == 1) return floorToInt(std::ceil(square));
    // The factor comes before the rounding: at level 21 the square is 22.05, so money scores 23
    // and gold 89, not 92.
    if (type == 2) return floorToInt(std::ceil(square * 4));
    return 0;
}

double calcAlliCommissionRatio(int curItemCount, int initItemCount, int /*memberCount*/, int /*totalMemberCount*/) {
    // The zero check also prevents a division by zero. With 5 of 10 items left the ratio is 0.35.
    return initItemCount == 0 ? 1 : 0.7 * curItemCount / initItemCount;
}

double calcAlliPlayerRatio(double playerScore) {
    return 0.16 * playerScore / 100;
}

std::string allianceTaskText(const AllianceTaskConfig& task, int progress) {
    return fillPlaceholders(task.description, {task.count, progress < 0 ? task.count : progress});
}

}  // namespace ink
