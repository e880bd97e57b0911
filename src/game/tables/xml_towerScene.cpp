#include "game/tables/xml_towerScene.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(TowerEnemy, id, name, modelID, posX, posY)
TABLE_ROW(TowerTeleporter, posX, posY)
TABLE_ROW(TowerBox, rewardID)
TABLE_ROW(TowerFloor, id, floorBG, floorType, teleporter, box, enemies, proReward)
TABLE_ROW(TowerCostTier, value, bound)
TABLE_ROW(TowerConfig, rule, atkChanceBound, atkResetChance, atkInitChance, useItem, floorList, rewardList, cost)

const Table<TowerConfig> g_tower{"xml_towerScene", "g_tower"};

}  // namespace ink
