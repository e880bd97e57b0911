/*
 * Looks up floors, portals, monsters and bosses of the open maps. Portals link the floors, and the
 * condition for moving on is stored with the floor that is entered, not with the one that is left.
 * Figures for monsters and bosses come from joining battle positions with the NPC table, where
 * positions with an unknown NPC are skipped. Many results point into the floor or the tables they
 * were read from, so they must not outlive them.
 */
#include "game/formulas/openMaps.h"

#include <algorithm>
#include <set>

#include "game/tables/xml_items.h"
#include "game/tables/xml_npc.h"

namespace ink {

namespace {

void addGroup(const MonsterArea& area, const MonsterGroup& group, std::map<int, MonsterFigure>& figures) {
    for (const BattlePosition& position : group.pos) {
        const NpcConfig* npc = g_npcList.find(position.npc);
        // A group's line-up may hold other NPCs; only those that bear the group's name are
        // counted.
        if (!npc || npc->name != group.name) continue;
        // Only the first match for a group id creates the figure, with that NPC's id and life;
        // later ones, even from another area, just raise the count.
        const auto figure = figures.try_emplace(group.id, MonsterFigure{&area, &group, npc->id, npc->life}).first;
        ++figure->second.count;
    }
}

}  // namespace

std::vector<const OpenMapConfig*> listedOpenMaps() {
    std::vector<const OpenMapConfig*> maps;
    for (const auto& [id, map] : g_openedCopyConfig->copyList) {
        // Ids from `GANG_BOSS_MAP` upward are kept out of the list.
        if (id < GANG_BOSS_MAP) maps.push_back(&map);
    }
    return maps;
}

// Takes the first portal in table order that leads upward. If floor 1 has portals to 3 and then 2,
// this gives the one to 3, while `portalToNearestFloorAbove` gives the one to 2.
const FloorPortal* portalToNextFloor(const OpenMapFloor& floor) {
    const auto found =
        std::ranges::find_if(floor.entries, [&](const FloorPortal& portal) { return portal.floor > floor.id; });
    return found == floor.entries.end() ? nullptr : &*found;
}

const FloorPortal* portalToNearestFloorAbove(const OpenMapFloor& floor) {
    const FloorPortal* nearest = nullptr;
    for (const FloorPortal& portal : floor.entries) {
        if (portal.floor > floor.id && (!nearest || portal.floor < nearest->floor)) nearest = &portal;
    }
    return nearest;
}

const FloorCondition* nextFloorCondition(const OpenMapConfig& map, const OpenMapFloor& floor) {
    const FloorPortal* portal = portalToNextFloor(floor);
    // Null covers three cases: no portal upward, a portal to a floor that the map lacks, and a
    // next floor without a condition.
    const OpenMapFloor* next = portal ? map.floor.find(portal->floor) : nullptr;
    return next && next->condition ? &*next->condition : nullptr;
}

bool areKillsMet(const FloorCondition& condition, int killed) {
    // A negative count passes whatever number is asked, so that only the role level decides in
    // `isFloorConditionMet`.
    return killed < 0 || killed >= condition.killed_count;
}

bool isFloorConditionMet(const FloorCondition& condition, int roleLevel, int killed) {
    return roleLevel >= condition.level && areKillsMet(condition, killed);
}

std::map<int, MonsterFigure> monsterFigures(const OpenMapFloor& floor) {
    std::map<int, MonsterFigure> figures;
    for (const auto& [id, area] : floor.areas) {
        for (const MonsterGroup& group : area.npcs) addGroup(area, group, figures);
    }
    return figures;
}

const OpenMapBoss* timedBoss(const OpenMapFloor& floor) {
    const auto found = std::ranges::find(floor.bosses, floor.cd_boss, &OpenMapBoss::id);
    // A `cd_boss` of 0 or less means that the floor has no such boss, even if an entry has that
    // id.
    return floor.cd_boss <= 0 || found == floor.bosses.end() ? nullptr : &*found;
}

// A boss may fight with others beside it, so the life is the sum over all positions.
std::int64_t bossFullLife(const OpenMapBoss& boss) {
    std::int64_t life = 0;
    for (const BattlePosition& position : boss.npc) {
        if (const NpcConfig* npc = g_npcList.find(position.npc)) life += npc->life;
    }
    return life;
}

int bossLevel(const OpenMapBoss& boss) {
    int level = 0;
    for (const BattlePosition& position : boss.npc) {
        const NpcConfig* npc = g_npcList.find(position.npc);
        if (!npc) continue;
        // Kept as a fallback: if no NPC bears the boss's name, the level of the last known one
        // counts.
        level = npc->level;
        if (npc->name == boss.name) break;
    }
    return level;
}

std::vector<ItemReward> bossDrops(const OpenMapBoss& boss) {
    std::vector<ItemReward> drops;
    std::set<std::string_view> names;
    for (const BossDropKind& kind : boss.typeList) {
        for (const ItemReward& drop : kind.items) {
            const ItemConfig* item = g_items.find(drop.id);
            // Duplicates are told by name, not by id: of two items with the same name, the first
            // one listed is kept. Drops without an item entry are left out.
            if (item && names.insert(item->itemName).second) drops.push_back(drop);
        }
    }
    return drops;
}

}  // namespace ink
