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

/// Where boxes appear: the server places them.
struct MineMaterialRate {
    int type{};
    int rate{};
};

struct MineMaterialArea {
    int id{};
    int x{};
    int y{};
    int w{};
    int h{};
    TableMap<MineMaterialRate> materialRates;
};

struct MineSceneConfig {
    int bg{};
    MineRoad road;
    /// The two camps, where nobody can be attacked.
    TableMap<MapArea> entryArea;
    /// Unread, as the four below.
    std::string sound;
    std::string battleBg;
    int width{};
    int height{};
    TableMap<MineMaterialArea> materialAreas;
};

struct MineMaterialReward {
    double money{};
    ItemReward item;
    /// Unread, as the two below.
    int exp{};
    int antecedent{};
    double probability{};
};

/// A level band's reward for the war's winners and losers.
struct MineCategory {
    int minLvl{};
    int maxLvl{};
    MineMaterialReward success;
    MineMaterialReward fail;
};

struct MineMaterialConfig {
    int type{};
    int score{};
    /// The seconds that gathering takes.
    int mineCd{};
    MineMaterialReward reward;
    /// Unread: a box is drawn by its type.
    std::string source;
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
    /// Unread, as the seven below: the server sends the running values.
    std::string battleStartTime;
    int prepareNoticeTime{};
    int battleDuration{};
    int atkCd{};
    int reviveCd{};
    int mineInterval{};
    int materialCount{};
    TableMap<MineCategory> categories;
};

extern const Table<MineBattleConfig> g_mineBattle;

}  // namespace ink
