#pragma once

#include "game/formulas/Attributes.h"
#include "game/protocol/CultivationRecords.h"
#include "game/tables/xml_godWeapon.h"

namespace ink {

/// What a weapon gives at a level; nothing at a level that it lacks.
AttrMap godWeaponGains(const GodWeaponConfig& weapon, int level);

/// What all the weapons owned give, each at its level.
AttrMap ownedGodWeaponGains(const std::vector<OwnedGodWeapon>& owned);

/// Skill ids. A locked skill has no current one, and the top level no next one.
struct GodWeaponSkills {
    std::optional<int> current;
    std::optional<int> next;
};

GodWeaponSkills godWeaponSkills(const GodWeaponConfig& weapon, int level);

/// The gold that the next suppression of a weapon costs: the first is free, then each five cost five more, up to 30.
int suppressPrice(int suppressed);

/// How many weapons the grave can yield.
int graveWeaponCount();

}  // namespace ink
