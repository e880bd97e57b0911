#pragma once

#include "game/tables/xml_dig.h"

namespace ink {

/// The value at which a crystal reaches this level, from 1; 0 for a level that the table lacks.
int crystalLevelValue(int level);

/// The value at which a crystal leaves its level; at the top level, the value at which it is full.
int crystalTargetValue(int level);

bool isCrystalFull(int level, int value);

/// The growth item that raises a crystal of this level.
const DigGrowth& crystalGrowthAt(int level);

/// The gold that raising a crystal to its target costs.
double crystalRaisePrice(int level, int value);

}  // namespace ink
