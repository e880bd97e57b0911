/*
 * Reads the meridians with their points and effects into `g_meridian`.
 */
#include "game/tables/xml_meridian.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(MeridianPointEffect, id, effectvalue)
TABLE_ROW(MeridianPointConfig, name, pre, costs, effect)
TABLE_ROW(MeridianThroughEffect, id, name, value)

void readCell(const Cell& cell, MeridianConfig& meridian) {
    READ_FIELDS(cell, meridian, name, img, endPoint, throughEffect, points);
    // `condition` is read by position, not by name: 1 is the hero level and 2 the activation item,
    // which stays empty for a meridian that needs none.
    readCell(cell["condition"][1], meridian.heroLevel);
    readCell(cell["condition"][2], meridian.activationItem);
}

TABLE_ROW(MeridianTable, resetRatio, meridians)

const Table<MeridianTable> g_meridian{"xml_meridian", "g_meridian"};

}  // namespace ink
