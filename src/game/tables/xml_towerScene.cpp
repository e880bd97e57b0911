/*
 * Defines the tower table as a single record: the general rules, the floors with their enemies,
 * teleporter and box, the rewards and the cost tiers. Floors are found through its `floorList`,
 * not by a row id of the table.
 */
#include "game/tables/xml_towerScene.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(TowerEnemy, id, name, modelID, type, posX, posY)
TABLE_ROW(TowerTeleporter, posX, posY)
TABLE_ROW(TowerBox, rewardID, frontID)
TABLE_ROW(TowerFloor, id, showOwer, openlevel, pkBg, birthX, birthY, floorBG, floorType, teleporter, box, enemies,
          proReward)
TABLE_ROW(TowerCostTier, value, bound)
TABLE_ROW(TowerConfig, rule, atkChanceBound, atkCDSeconds, boxPickUpCount, atkResetChance, atkInitChance, useItem,
          floorList, rewardList, cost)

const Table<TowerConfig> g_tower{"xml_towerScene", "g_tower"};

}  // namespace ink
