/*
 * Looks up what a god weapon gives at its level, which skills it shows now and next, and what
 * suppressing it costs. ownedGodWeaponGains matches each owned record to its table entry by id and
 * sums the results of godWeaponGains.
 */
#include "game/formulas/godWeapons.h"

#include <algorithm>

namespace ink {

AttrMap godWeaponGains(const GodWeaponConfig& weapon, int level) {
    const GodWeaponLevel* row = weapon.findLevel(level);
    if (!row) return {};

    AttrMap gains{{ATTR_ATK, row->atk}, {ATTR_DEF, row->def}, {ATTR_LIFE, row->life}};
    // A value that the row lacks gets no entry at all, so the map holds only attributes the weapon
    // really has.
    const auto addIfPresent = [&gains](AttrId attribute, std::optional<double> value) {
        if (value) gains[attribute] = *value;
    };
    addIfPresent(ATTR_CRIT, row->critPer);
    addIfPresent(ATTR_CRIT_HURT, row->critValue);
    addIfPresent(ATTR_EVADE, row->dodge);
    addIfPresent(ATTR_BACK, row->back);
    addIfPresent(ATTR_CRIT_MINUS_VAL, row->antiCritValue);
    addIfPresent(ATTR_CRIT_MINUS_PER, row->antiCritPer);
    addIfPresent(ATTR_HIT, row->hit);
    return gains;
}

GodWeaponSkills godWeaponSkills(const GodWeaponConfig& weapon, int level) {
    // Skills are found by the exact weapon level, so a level without a listed skill gives nothing.
    const auto skillAt = [&weapon](int weaponLevel) {
        const int* id = weapon.skills.find(weaponLevel);
        return id ? std::optional(*id) : std::nullopt;
    };
    // A locked weapon tells what its first skill will do, whatever level that skill is listed at.
    if (level < weapon.openlvl) {
        const auto first = weapon.skills.begin();
        return {.current = std::nullopt,
                .next = first == weapon.skills.end() ? std::nullopt : std::optional(first->second)};
    }
    // A level above the top still shows the top level's skill.
    if (level >= GOD_WEAPON_TOP_LEVEL) return {.current = skillAt(GOD_WEAPON_TOP_LEVEL), .next = std::nullopt};
    return {.current = skillAt(level), .next = skillAt(level + 1)};
}

int suppressPrice(int suppressed) {
    constexpr int STEP = 5, CAP = 30;
    // Counting from `suppressed - 1` puts the steps after each fifth suppression: 1 to 5 cost 5, 6
    // to 10 cost 10, and from 26 on the cap of 30 holds.
    return suppressed <= 0 ? 0 : std::min(CAP, STEP + STEP * ((suppressed - 1) / STEP));
}

int graveWeaponCount() {
    return static_cast<int>(std::ranges::count_if(g_godWeapon->godWeapon, &GodWeaponConfig::isWonInGrave));
}

AttrMap ownedGodWeaponGains(const std::vector<OwnedGodWeapon>& owned) {
    const auto& weapons = g_godWeapon->godWeapon;
    AttrMap sum;
    for (const OwnedGodWeapon& weapon : owned) {
        const auto config = std::ranges::find(weapons, weapon.god_weapon_id, &GodWeaponConfig::id);
        // A record whose id is not in the table is skipped and leaves the sum as it is.
        if (config != weapons.end()) addAttrs(sum, godWeaponGains(*config, weapon.gold_weapon_level));
    }
    return sum;
}

}  // namespace ink
