#pragma once

#include "game/tables/MapArea.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

/// The top edge of the walkable ground, which bulges upward in the middle of the map.
struct MineRoad {
    double top{};
    double bulgeLeft{};
    double bulgeRight{};
    double bulgeTop{};

    /// A walk target, moved down onto the ground.
    MapSpot clamped(MapSpot target) const;
};

struct MineSceneConfig {
    int bg{};
    MineRoad road;
    /// The two camps, where nobody can be attacked.
    TableMap<MapArea> entryArea;
};

struct MineMaterialReward {
    double money{};
    ItemReward item;
};

struct MineMaterialConfig {
    int type{};
    int score{};
    /// The seconds that gathering takes.
    int mineCd{};
    MineMaterialReward reward;
};

struct MineBattleConfig {
    MineSceneConfig scene;
    /// By box type.
    TableMap<MineMaterialConfig> materials;
    double clearReviveCdCost{};
    int reEntryCd{};
    /// The seconds that a fight takes off the winner's and the loser's pause between gatherings.
    int mineIntervalReduceOneKill{};
    int mineIntervalReduceOneKillFail{};
};

extern const Table<MineBattleConfig> g_mineBattle;

}  // namespace ink
