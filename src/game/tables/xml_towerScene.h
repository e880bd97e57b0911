#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct TowerEnemy {
    int id{};
    std::string name;
    /// "NPCBody/<modelID>".
    std::string modelID;
    /// Unread.
    int type{};
    int posX{};
    int posY{};
};

struct TowerTeleporter {
    int posX{};
    int posY{};
};

struct TowerBox {
    int rewardID{};
    /// Unread.
    int frontID{};
};

struct TowerFloor {
    /// From 0; the player sees it plus 1.
    int id{};
    /// Unread, as the four below.
    int showOwer{};
    int openlevel{};
    std::string pkBg;
    int birthX{};
    int birthY{};
    std::string floorBG;
    /// Which half of the floor's tall picture "Map/<floorBG>.jpg" shows and where the players walk: 0 the upper half,
    /// on the right; any other value the lower half, on the left. Until the picture has come, the package's
    /// "Map/<floorBG>.jpg" (type 0) or "Map/<floorBG>_1.jpg" (the others) fills the screen in its place.
    int floorType{};
    TowerTeleporter teleporter;
    TowerBox box;
    /// In fighting order. Messages count them from 0.
    List<TowerEnemy> enemies;
    /// The chance of each first-clear reward, by reward id.
    TableMap<double> proReward;
};

using TowerReward = ResourceReward;

struct TowerCostTier {
    /// The gold.
    int value{};
    /// The last count that the tier covers; -1 for no bound.
    int bound{};
};

struct TowerConfig {
    /// Lines are separated by "<br>".
    std::string rule;
    /// The most attacks that a player can hold.
    int atkChanceBound{};
    /// Unread, as `boxPickUpCount`.
    int atkCDSeconds{};
    int boxPickUpCount{};
    int atkResetChance{};
    int atkInitChance{};
    /// The item that adds one attack.
    int useItem{};
    TableMap<TowerFloor> floorList;
    TableMap<TowerReward> rewardList;
    TableMap<List<TowerCostTier>> cost;
};

extern const Table<TowerConfig> g_tower;

}  // namespace ink
