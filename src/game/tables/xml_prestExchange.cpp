/*
 * Reads the goods sold for prestige and finds one of them by its item.
 */
#include "game/tables/xml_prestExchange.h"

#include <algorithm>

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, PrestigeGood& good) {
    READ_FIELDS(cell, good, item_id, count, quality, need, cost);
    cell["cost"].requirePositive();
}

const Table<List<PrestigeGood>> g_prestExchange{"xml_prestExchange", "g_prestExchange"};

const PrestigeGood* findPrestigeGood(int itemId) {
    // A scan in display order, so the cost grows with the list. The result points at the row
    // inside the table, and the caller does not own it.
    const auto found = std::ranges::find(*g_prestExchange, itemId, &PrestigeGood::item_id);
    return found == g_prestExchange.end() ? nullptr : &*found;
}

}  // namespace ink
