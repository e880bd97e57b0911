#pragma once

#include <vector>

#include "game/formulas/suitStones.h"

namespace ink {

// The stones that heroes wear: the player's own heroes, then those of the viewed player.

StoneSet getSuitStoneCount(int stoneModel, int heroId);
StoneSet getTargetSuitStoneCountAndLevl(int stoneModel, int heroId);

/// The stone model of each item the hero wears that carries one, in the order of the items; a model repeats per stone.
std::vector<int> getSuitStoneProperty(int heroId);
std::vector<int> getTargetSuitStoneProperty(int heroId);

/// The bonuses of the hero's suits; every attribute up to `ATTR_AVOID_DAMAGE` is present.
AttrMap sumSuitStonesAttribute(int heroId);
AttrMap sumTargetSuitStonesAttribute(int heroId);

}  // namespace ink
