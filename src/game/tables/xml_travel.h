#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

enum class TravelGridType {
    GRID_NULL,
    GRID_RESOURCE,
    GRID_TREASURE,
    GRID_ENCOUNTER,
    GRID_GOODS_START,
    GRID_GOODS_END,
    GRID_MEDITATION,
    GRID_BOSS,
    GRID_INN,
};

/// The building on a grid.
struct TravelBuilding {
    /// Empty for no name plate.
    std::string name;
    /// The picture below "UI/".
    std::string resource;
    double innTax{};
};

struct TravelNpc {
    int lv{};
    std::string name;
    int modelID{};
    int headID{};
    std::string dialog;
};

struct TravelGrid {
    TravelGridType type{};
    /// A key of the table's `rewards`.
    int rewardsId{};
    /// The key of what digging the grid finds. The server's business: only the sandbox reads it.
    int digRewardsId{};
    std::optional<TravelBuilding> obj;
    /// The escort master of a goods start, or the bosses of a boss grid.
    TableMap<TravelNpc> npc;
};

struct TravelBoardConfig {
    /// Grids count from 1 along the board; the last is the finish.
    List<TravelGrid> grid;
    /// The first is the reward for finishing.
    List<ResourceReward> reward;
};

struct TravelRewardList {
    List<ResourceReward> reward;
};

struct TravelConfig {
    int background{};
    int maxActionPoints{};
    /// The gold for action points: the first price, its step and its cap.
    double addActionCost{};
    double addActionCostStep{};
    double addActionCostMax{};
    /// The same for attacking a boss.
    double forceAtkBossCost{};
    double atkBossCostStep{};
    double atkBossCostMax{};
    /// The gold for throwing again, for digging and for doubling a meditation.
    double resetActionCost{};
    double digCost{};
    double meditationDoubleCost{};
    double innBuyCost{};
    /// An inn whose price has reached this cannot be bought.
    double maxInnBuyCost{};
    int meditationRewardInterval{};
    int goodsAtkRewardsRate{};
    TravelBoardConfig grids;
    TableMap<TravelRewardList> rewards;
};

extern const Table<TravelConfig> g_travel;

}  // namespace ink
