#pragma once

#include <vector>

#include "game/formulas/Attributes.h"
#include "game/protocol/OwnedHero.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// What the role's god weapons add to each of its heroes.
AttrMap ownGodWeaponGains(Role& role);

/// What the role's god weapons add to each of its heroes, as another player's view of them carries it.
std::vector<HeroEffect> godWeaponEffects(Role& role);

}  // namespace ink::sandbox
