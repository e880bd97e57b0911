/*
 * Loads the re-roll rules, whose ratio maps may carry a comment beside their numbers.
 */
#include "game/tables/xml_equipRefresh.h"

#include "game/tables/Cell.h"

namespace ink {

template <typename Value>
void readCell(const Cell& cell, CommentedRatios<Value>& ratios) {
    // The cast hands the entries to the map's reader; without it this template would call itself.
    readCell(cell, static_cast<TableMap<Value>&>(ratios));
    READ_OPTIONAL_FIELDS(cell, ratios, comment);
}

TABLE_ROW(EquipRefresh::Limit, start_quality, maxCostMoney)
TABLE_ROW(EquipRefresh, content, limit, equipLevelCostRatio, lockCostRatio, lockCostGoldRatio)

const Table<EquipRefresh> g_equipRefresh{"xml_equipRefresh", "g_equipRefresh"};

}  // namespace ink
