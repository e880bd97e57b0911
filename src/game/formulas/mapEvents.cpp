/*
 * Answers questions about three map events from their tables: the last drift course open to a
 * role, the bridge prices, which grow in proportion to the role level, and whether a spot lies in
 * an entry area of the mine battle.
 */
#include "game/formulas/mapEvents.h"

#include <algorithm>
#include <cmath>

#include "game/tables/xml_crossBridge.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_mineBattle.h"

namespace ink {

namespace {

constexpr int ORDINARY_CROSSING = 1;
constexpr int PAID_CROSSING_PRICE = 319;

}  // namespace

int highestOpenDriftCourse(int roleLevel) {
    int open = 0;
    for (const DriftCourse& course : g_drift->courses) {
        // Relies on courses sorted by rising level: the first one that is too high ends the count.
        if (course.xmlLevelDown > roleLevel) break;
        ++open;
    }
    return open;
}

double bridgeMoneyPrice(int roleLevel) {
    return g_bridge->cross.typeList.at(ORDINARY_CROSSING).money * roleLevel;
}

double bridgeGoldPrice(int roleLevel) {
    // Rounded up to whole gold: a table price of 0.5 at level 15 gives 8.
    return std::ceil(g_goldconfig.at(PAID_CROSSING_PRICE) * roleLevel);
}

bool isInMineCamp(MapSpot spot) {
    return std::ranges::any_of(g_mineBattle->scene.entryArea,
                               [spot](const auto& camp) { return camp.second.contains(spot); });
}

}  // namespace ink
