#pragma once

#include "game/tables/Battlefield.h"
#include "game/tables/Table.h"

namespace ink {

struct TreasureGuard : BattlefieldAreas {
    /// The treasure, 1 to 8.
    int id{};
    std::string name;
    /// The portrait below "HeroHeads/".
    std::string head;
    TableMap<BattlefieldNpc> npcList;
};

struct TreasureMapConfig {
    int id{};
    std::string bg;
    /// By treasure.
    TableMap<TreasureGuard> guard;
};

/// The treasure war is fought on the first map.
extern const Table<List<TreasureMapConfig>> g_treasureConfig;

}  // namespace ink
