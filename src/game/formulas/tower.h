#pragma once

#include "game/protocol/TowerFloors.h"
#include "game/tables/xml_towerScene.h"

namespace ink {

/// The third enemy of a floor is its boss.
inline constexpr EnemyIndex TOWER_BOSS = 2;
/// The gold of an attack, however many have been bought.
inline constexpr int TOWER_ATTACK_PRICE = 3001;

/// The seconds that one attack of a hang-up takes.
inline constexpr int SECONDS_PER_SWEPT_ATTACK = 120;

int towerFloorCount();

/// The floor of the table, or null.
const TowerFloor* findTowerFloor(FloorId id);
/// The highest floor of the table; `NO_FLOOR` without any.
FloorId highestTowerFloor();
/// 0 for a floor that the table lacks.
int enemyCount(FloorId id);
/// The floor above the highest passed one, or the top one once all are passed.
FloorId floorToShow(FloorId passed);

/// The enemy at that index of the floor, or null.
const TowerEnemy* towerEnemy(const TowerFloor& floor, EnemyIndex index);

/// The gold for a reset on the floor scene, by the resets already bought.
double towerResetGold(int bought);
/// The gold for an attack.
double towerAttackGold();

/// The gold for the day's `reset`-th reset, as a hang-up estimates it.
int towerResetPrice(int reset);

/// The gold for `count` more resets on a day on which `bought` have been bought.
double towerResetsCost(int bought, int count);

/// The item models of a floor's first-clear rewards, each once.
std::vector<int> towerFirstClearItems(const TowerFloor& floor);

}  // namespace ink
