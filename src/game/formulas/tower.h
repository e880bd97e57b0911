#pragma once

#include "game/tables/xml_towerScene.h"

namespace ink {

int towerFloorCount();

/// The gold for the day's `reset`-th reset, as a hang-up estimates it.
int towerResetPrice(int reset);

/// The gold for `count` more resets on a day on which `bought` have been bought.
double towerResetsCost(int bought, int count);

/// The item models of a floor's first-clear rewards, each once.
std::vector<int> towerFirstClearItems(const TowerFloor& floor);

}  // namespace ink
