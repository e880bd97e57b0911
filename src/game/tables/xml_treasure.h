#pragma once

#include "game/tables/Battlefield.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct TreasureGuard : BattlefieldAreas {
    /// The treasure, 1 to 8.
    int id{};
    /// Unread, as `description`, `level` and `reward`: the list shows a level by the treasure.
    std::string name;
    std::string description;
    int level{};
    ResourceReward reward;
    /// The portrait below "HeroHeads/".
    std::string head;
    TableMap<BattlefieldNpc> npcList;
};

struct TreasureMapConfig {
    int id{};
    std::string bg;
    /// Unread, as `bgMusic`.
    std::string bgEffect;
    std::string bgMusic;
    /// By treasure.
    TableMap<TreasureGuard> guard;
};

/// The treasure war is fought on the first map.
extern const Table<List<TreasureMapConfig>> g_treasureConfig;

}  // namespace ink
