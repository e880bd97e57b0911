/*
 * Reads the god weapons and finds a weapon's level by its number. Skills and seal rewards come as
 * numbered nodes, but the position is dropped and a number inside each node becomes the key of the
 * map.
 */
#include "game/tables/xml_godWeapon.h"

#include <algorithm>

#include "game/tables/Cell.h"

namespace ink {

namespace {

TableMap<int> readSkills(const Cell& nodes) {
    std::map<int, int> skills;
    // Assignment lets a later node replace an earlier one of the same level, the reverse of the
    // seal rewards. A node at position 1 with level 3 and id 7 is stored as 3 to 7.
    for (const auto& [position, skill] : nodes.numbered()) skills[skill["level"].as<int>()] = skill["id"].as<int>();
    return {nodes.path(), std::move(skills)};
}

TableMap<ResourceReward> readSealRewards(const Cell& nodes) {
    std::map<int, ResourceReward> rewards;
    for (const auto& [position, seal] : nodes.numbered()) {
        const Cell node = seal.first("rewards").first("reward");
        auto reward = node.as<ResourceReward>();
        // The item lies under its own "items" node, so it is read separately, before the reward is
        // moved into the map.
        readCell(node.first("items")["item"], reward.item);
        // Of two entries under one seal's number, the first counts.
        rewards.try_emplace(seal["id"].as<int>(), std::move(reward));
    }
    return {nodes.path(), std::move(rewards)};
}

}  // namespace

// Compares ids, not positions. The pointer leads into this weapon's own list; a level without a
// row gives null.
const GodWeaponLevel* GodWeaponConfig::findLevel(int weaponLevel) const {
    const auto found = std::ranges::find(level, weaponLevel, &GodWeaponLevel::id);
    return found == level.end() ? nullptr : &*found;
}

TABLE_ROW(GodWeaponLevel, id, exp, atk, def, life, critPer, critValue, dodge, back, antiCritPer, antiCritValue, hit)

void readCell(const Cell& cell, GodWeaponConfig& weapon) {
    READ_FIELDS(cell, weapon, id, name, itemId, effectId, head, level);
    READ_OPTIONAL_FIELDS(cell, weapon, type, battleBgId, suppressMinExp, suppressMaxExp, sacrificeAddExp,
                         sacrificeCritPer, sacrificeCritTimes);
    // `openlvl` stands beside the skill nodes inside "skills", not on the weapon itself.
    READ_FIELDS(cell.first("skills"), weapon, openlvl);
    weapon.skills = readSkills(cell.first("skills")["skill"]);
    weapon.sealRewards = readSealRewards(cell.first("target")["npc"]);
}

TABLE_ROW(GodWeaponTable, godWeapon)

const Table<GodWeaponTable> g_godWeapon{"xml_godWeapon", "g_godWeapon"};

}  // namespace ink
