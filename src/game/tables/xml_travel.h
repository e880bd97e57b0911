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
    /// Unread, as `y`: a building stands on its grid.
    int x{};
    int y{};
};

/// A reward with its chance.
struct TravelFightOutcome : ResourceReward {
    /// Unread.
    double probability{};
};

/// A boss's rewards for a won and a lost fight.
struct TravelNpcRewards {
    List<TravelFightOutcome> success;
    List<TravelFightOutcome> fail;
};

/// A place of a boss's fight formation.
struct TravelFormationPlace {
    int id{};
    int npc{};
};

struct TravelNpc {
    /// Unread: the screens show a grid's people by name, figure, portrait and words.
    int lv{};
    std::string name;
    int modelID{};
    int headID{};
    std::string dialog;
    /// Unread, as `scale`, `rewards` and `groups`.
    int y{};
    double scale{};
    std::optional<TravelNpcRewards> rewards;
    TableMap<TravelFormationPlace> groups;
};

struct TravelGrid {
    TravelGridType type{};
    /// Unread, as `digRewardsId` and `desc`.
    int battleBgId{};
    /// A key of the table's `rewards`.
    int rewardsId{};
    /// The key of what digging the grid finds. The server's business: only the sandbox reads it.
    int digRewardsId{};
    std::string desc;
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
    /// Unread.
    int rand{};
    List<TravelFightOutcome> reward;
};

struct TravelConfig {
    /// Unread, as `sound`.
    int type{};
    int background{};
    std::string sound;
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
    /// The first price of an inn. The server's business: only the sandbox reads it, the client shows the price that
    /// each inn's record gives.
    double innBuyCost{};
    /// An inn whose price has reached this cannot be bought.
    double maxInnBuyCost{};
    int meditationRewardInterval{};
    int goodsAtkRewardsRate{};
    /// Unread, as the ten below.
    int actionPointsAddInterval{};
    int actionPointsAddPerInterval{};
    int maxMeditationTime{};
    int meditationAtkInterval{};
    int innTime{};
    double innPayBack{};
    int innPayBackRate{};
    int maxEventsNum{};
    int goodsAtkRate{};
    int goodsAtkMaxCount{};
    int playerAliveTime{};
    TravelBoardConfig grids;
    TableMap<TravelRewardList> rewards;
};

extern const Table<TravelConfig> g_travel;

}  // namespace ink
