#pragma once

#include "game/state/GangStore.h"

/// The own gang's technology and donations: the requests of the technology tab and the rules that their replies book.
namespace ink {

/// The most donations of one request.
inline constexpr int MOST_GANG_DONATIONS = 99;
/// The points that one donation credits beside its contribution, as the panels show them.
inline constexpr int MONEY_CONTRI_GET_VALUE = 1;
inline constexpr int GOLD_CONTRI_GET_VALUE = 3;
/// The record lines that the contribution records show at once.
inline constexpr int ONE_PAGE_MAX_CONTRIS_RECORD = 15;
/// The prices in `g_goldconfig`: one gold donation, and a reset of all skills.
inline constexpr int GOLD_DONATION_PRICE = 318;
inline constexpr int GANG_SKILL_RESET_PRICE = 362;

/// The stored level of a skill: 0 while it is not open.
int gangSkillLevel(int skillId);

/// Whether the player can raise the skill once more: below its top level, with the points that it costs.
bool canUpgradeGangSkill(int skillId);

// Each sends its request unless one of its kind waits for a reply; false when nothing was sent.
bool upgradeGangSkill(int skillId);
/// `times` from 1 to 99.
bool donateMoneyToGang(int times);
bool donateGoldToGang(int times);

}  // namespace ink
