#pragma once

#include <map>
#include <optional>
#include <string>

namespace ink {

struct GangSkillConfig;

/// The gang's starting skill rises one level further than the others, and a reset leaves it one level higher.
int gangSkillBaseLevel(int skillId, int startingSkillId);
/// The highest stored level of the skill, from the length of its effect list.
int gangSkillTopLevel(const GangSkillConfig& skill, int startingSkillId);

/// Whether any skill stands above its base level, so that a reset would give something back.
bool canResetGangSkills(const std::map<int, int>& storedLevels, int startingSkillId);

/// "+40", or "+5%" for the skill whose effect is a share; whole numbers, any fraction dropped.
std::string gangSkillBonusText(int skillId, double effect);

/// How many gold donations a gain stands for. A table without a yield per donation cannot tell: then the count that was
/// asked for stands.
int goldDonationsOfGain(int gainedContribution, int contributionPerDonation, int countAsked);

/// A donation's gain, as its tip shows it beside the points: a hundredth, rounded up.
int gangExperienceOfGain(int gainedContribution);

}  // namespace ink
