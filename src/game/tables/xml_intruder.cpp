/*
 * Reads the intruder battlefield, its areas and soldiers as fields and its revival and beacon as
 * optional ones, into `g_intruderConfig`.
 */
#include "game/tables/xml_intruder.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(IntruderBeacon, first_gold, gold)

void readCell(const Cell& cell, IntruderConfig& intruder) {
    READ_FIELDS(cell, intruder, aera, npcList);
    READ_OPTIONAL_FIELDS(cell, intruder, revival, beacon);
}

const Table<IntruderConfig> g_intruderConfig{"xml_intruder", "g_intruderConfig"};

}  // namespace ink
