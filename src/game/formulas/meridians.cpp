/*
 * Tells which meridians a hero level lists, which points can be reached, what they cost and what
 * they add up to. The player's state is a map of point levels, in which a missing point and one at
 * level 0 both count as unopened.
 */
#include "game/formulas/meridians.h"

#include <algorithm>

namespace ink {

namespace {

bool isOpened(const MeridianPointLevels& levels, int pointId) {
    const auto found = levels.find(pointId);
    return found != levels.end() && found->second > 0;
}

}  // namespace

std::vector<int> meridiansForHeroLevel(int heroLevel) {
    std::vector<int> ids;
    for (const auto& [id, meridian] : g_meridian->meridians) {
        if (meridian.heroLevel <= heroLevel) ids.push_back(id);
    }
    return ids;
}

bool isMeridianPointReachable(const MeridianPointConfig& point, const MeridianPointLevels& levels) {
    // A prerequisite id of 0 stands for none. One match is enough, and a point with an empty list
    // is never reachable.
    return std::ranges::any_of(point.pre, [&levels](int id) { return id == 0 || isOpened(levels, id); });
}

int meridianPointCost(const MeridianPointConfig& point, int level) {
    // Costs are stored under the level that they lead to, so leaving level 0 reads entry 1. The
    // sum is made in 64 bits, so that even the largest int cannot overflow.
    const int* cost = point.costs.find(std::int64_t{level} + 1);
    return cost ? *cost : 0;
}

double meridianPointValue(const MeridianPointConfig& point, int level) {
    const double* value = point.effect.effectvalue.find(level);
    return value ? *value : 0;
}

AttrMap meridianGains(const MeridianConfig& meridian, const MeridianPointLevels& levels) {
    AttrMap gains;
    for (const auto& [id, level] : levels) {
        const MeridianPointConfig* point = meridian.points.find(id);
        // Points with the same effect add up, and ids that do not belong to this meridian are
        // skipped.
        if (point && level > 0) gains[point->effect.id] += meridianPointValue(*point, level);
    }
    if (isOpened(levels, meridian.endPoint)) gains[meridian.throughEffect.id] += meridian.throughEffect.value;
    return gains;
}

double meridianResetCost(int heroLevel) {
    return g_meridian->resetRatio * heroLevel;
}

}  // namespace ink
