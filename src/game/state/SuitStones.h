#pragma once

#include <vector>

#include "game/formulas/Attributes.h"

namespace ink {

// An item's `stone_id` holds the stone's model above the lowest eight bits, and its level, from 0, in them.
constexpr int stoneModelOf(int stoneId) {
    return stoneId >> 8;
}
constexpr int stoneLevelOf(int stoneId) {
    return stoneId & 0xff;
}
constexpr int makeStoneId(int model, int level) {
    return model << 8 | level;
}

/// The stones of one model that a hero wears.
struct SuitStoneTally {
    int count{};
    /// A stone adds its level plus 1.
    int levelSum{};
};

// The player's own heroes, then those of the viewed player.

SuitStoneTally getSuitStoneCount(int stoneModel, int heroId);
SuitStoneTally getTargetSuitStoneCountAndLevl(int stoneModel, int heroId);

/// The model of each stone that the hero wears, in the order of the items.
std::vector<int> getSuitStoneProperty(int heroId);
std::vector<int> getTargetSuitStoneProperty(int heroId);

/// The bonuses of the hero's suits; every attribute up to `ATTR_AVOID_DAMAGE` is present.
AttrMap sumSuitStonesAttribute(int heroId);
AttrMap sumTargetSuitStonesAttribute(int heroId);

}  // namespace ink
