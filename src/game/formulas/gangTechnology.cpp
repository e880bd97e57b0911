/*
 * Gives the level bounds of gang skills and the texts and counts shown for their bonuses and for
 * donations. The starting skill is treated apart, since its base and top level both lie one above
 * those of the others.
 */
#include "game/formulas/gangTechnology.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/tables/xml_gang.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr int SHARE_SKILL = 4;

}  // namespace

int gangSkillBaseLevel(int skillId, int startingSkillId) {
    return skillId == startingSkillId ? 2 : 1;
}

int gangSkillTopLevel(const GangSkillConfig& skill, int startingSkillId) {
    // With 10 effects listed, the starting skill tops out at 10 and any other at 9.
    const int effects = skill.kEffect.lastPosition();
    return skill.iId == startingSkillId ? effects : effects - 1;
}

bool canResetGangSkills(const std::map<int, int>& storedLevels, int startingSkillId) {
    return std::ranges::any_of(storedLevels, [startingSkillId](const auto& entry) {
        return entry.second > gangSkillBaseLevel(entry.first, startingSkillId);
    });
}

std::string gangSkillBonusText(int skillId, double effect) {
    // A share such as 0.29 is 28.999... hundredths in a double: it is rounded to a millionth before the fraction goes.
    if (skillId == SHARE_SKILL) return fmt::format("+{}%", floorToInt(std::round(effect * 100 * 1e6) / 1e6));
    return fmt::format("+{}", floorToInt(effect));
}

int goldDonationsOfGain(int gainedContribution, int contributionPerDonation, int countAsked) {
    if (contributionPerDonation <= 0) return countAsked;
    // The division drops a begun donation, so a gain of 250 at 100 each gives 2; a negative gain
    // gives 0.
    return std::max(0, gainedContribution / contributionPerDonation);
}

int gangExperienceOfGain(int gainedContribution) {
    // Flooring the negated value rounds up: 101 becomes -1.01, then -2, and returns as 2.
    return -floorToInt(-gainedContribution / 100.0);
}

}  // namespace ink
