/*
 * Fills two differently shaped reward lists from one module.
 */
#include "game/tables/xml_dailyRecharge.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(DailyRechargeItem, id, itemID, quality, count)

void readCell(const Cell& cell, DailyRechargeTable& table) {
    READ_FIELDS(cell.first("rewardItems"), table, rewardItem);
    // This list lies one level deeper, under its own `rewardItems`, and holds bare ids, not rows.
    readCell(cell.first("displayReward")["rewardItems"], table.displayReward);
}

const Table<DailyRechargeTable> g_dailyRecharge{"xml_dailyRecharge", "g_dailyRecharge"};

}  // namespace ink
