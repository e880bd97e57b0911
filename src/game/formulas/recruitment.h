#pragma once

#include <functional>

#include "game/formulas/Attributes.h"
#include "game/tables/QuestPosition.h"

namespace ink {

struct CompanionGroup;
struct HeroConfig;

/// How many heroes may fight.
int fightingHeroLimit(const RoleProgress& role, double prestige);

/// Whether the tavern lets a role recruit the hero. One with neither a quest nor a prestige condition never is.
bool canBeRecruited(const HeroConfig& hero, const QuestPosition& quest, double prestige);

/// Whether some hero upgrades into this one.
bool isUpgradedForm(int heroId);

/// Whether every hero of the group is recruited, as itself or up to `upgradeSteps` forms later.
bool isGroupComplete(const CompanionGroup& group, const std::function<bool(int heroId)>& isRecruited,
                     int upgradeSteps = 2);

/// The bonuses of every fate group whose heroes are all in the roster.
AttrMap completeGroupsGains(const std::function<bool(int heroId)>& isInRoster);

}  // namespace ink
