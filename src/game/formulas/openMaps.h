#pragma once

#include "game/tables/xml_openedcopy.h"

namespace ink {

/// The figure that stands for a monster group on the map.
struct MonsterFigure {
    const MonsterArea* area{};
    const MonsterGroup* group{};
    /// The first NPC of the group that bears the group's name, and its life.
    int npcId{};
    int life{};
    /// How many such NPCs it stands for.
    int count{};
};

/// The maps of the open-map list, by rising id.
std::vector<const OpenMapConfig*> listedOpenMaps();

/// The first transport point that leads up; null on the top floor.
const FloorPortal* portalToNextFloor(const OpenMapFloor& floor);

/// The transport point to the lowest floor above; null on the top floor.
const FloorPortal* portalToNearestFloorAbove(const OpenMapFloor& floor);

/// What it takes to go on from a floor; null when there is no gate.
const FloorCondition* nextFloorCondition(const OpenMapConfig& map, const OpenMapFloor& floor);

/// The server sends a negative count once the kills are done.
bool areKillsMet(const FloorCondition& condition, int killed);
bool isFloorConditionMet(const FloorCondition& condition, int roleLevel, int killed);

/// By group id: groups that share an id make one figure.
std::map<int, MonsterFigure> monsterFigures(const OpenMapFloor& floor);

/// The boss whose countdown a floor shows, or null.
const OpenMapBoss* timedBoss(const OpenMapFloor& floor);

std::int64_t bossFullLife(const OpenMapBoss& boss);

/// The level of the NPC that bears the boss's name or, when none does, of its last one.
int bossLevel(const OpenMapBoss& boss);

/// The possible drops in their order, each item name once.
std::vector<ItemReward> bossDrops(const OpenMapBoss& boss);

}  // namespace ink
