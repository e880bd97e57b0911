#pragma once

#include <optional>
#include <vector>

#include "game/formulas/Attributes.h"
#include "game/protocol/OwnedHero.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// What the role's god weapons add to each of its heroes.
AttrMap ownGodWeaponGains(Role& role);

/// What the role's god weapons add to each of its heroes, as another player's view of them carries it.
std::vector<HeroEffect> godWeaponEffects(Role& role);

/// The weapon that follows the role into its fights, as a report carries it.
struct FollowingGodWeapon {
    std::int32_t weapon_id{};
    /// All that the weapon has gained: what its levels took, and what it has towards the next.
    std::int32_t weapon_exp{};
};
/// Nothing when no weapon follows the role.
std::optional<FollowingGodWeapon> followingGodWeapon(Role& role);

}  // namespace ink::sandbox
