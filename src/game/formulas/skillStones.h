#pragma once

#include <optional>
#include <vector>

#include "platform/base/List.h"

namespace ink {

struct ReelStone;

// Skill stones (the scrolls of the messages). Stones of one quality and one slot form a run of 20 model ids, one a
// level, so the stone of the next level is the next id.

inline constexpr int STONE_TOP_LEVEL = 20;
/// The most stones that one purchase or sale names.
inline constexpr int STONE_COUNT_LIMIT = 65535;

/// Where a held stone goes in the grid: orange, purple, then green; within a quality by slot; within a run the
/// highest level first. None for a stone that the grid leaves out: no row, or outside the runs of its quality.
std::optional<int> stoneGridRank(int modelId);

/// The stones in the order of the grid, those it leaves out dropped. With `quality`, only the stones of that quality.
std::vector<int> stonesInGridOrder(const std::vector<int>& modelIds, std::optional<int> quality = std::nullopt);

/// A probability as the screens show it: whole percents, the fraction cut off.
int wholePercent(double probability);

/// Whether the stone fits a slot of a skill of `skillQuality`: its own slot, and only a skill of its own quality.
bool stoneFitsSkill(const ReelStone& stone, int skillQuality);

/// How many stones of `price` a score pays for. A stone that costs nothing is bounded by `limit` alone.
int stonesAffordable(long long score, int price, int limit = STONE_COUNT_LIMIT);

/// Whether a slotted stone can rise a level at once for the score: below the top level and its price within it.
bool canUpgradeAtOnce(int modelId, long long score);

/// What the sub-skill of slot `slot` shows, given the stones in the slots of its skill (0 for an empty one).
struct SubSkillShown {
    /// That of its stone, or 1.
    int level = 1;
    /// The stone's own probability, or 0.
    double bonus{};
    /// The sub-skill's own probability while every slot up to its own is filled, else 0.
    double base{};
    /// Its own slot holds a stone.
    bool activated{};
};
SubSkillShown subSkillShown(int masterSkillId, int slot, const List<int>& stones);

/// The sub-skill's slot in its skill, 1 to 3, or none.
std::optional<int> subSkillSlotOf(int masterSkillId, int subSkillId);

}  // namespace ink
