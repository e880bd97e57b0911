/*
 * Reads the skill stones, the settings of their screens and the exchange offers into one table.
 */
#include "game/tables/xml_reel.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, ReelStone& stone) {
    READ_FIELDS(cell, stone, name, icon, tipinfo, level, quality, index, probability, compsiteid, levelupcount,
                exchange, buddle);
    cell["exchange"].requirePositive();
    // A stone with compsiteid 0 has no next level, so its levelupcount may be 0; with a next
    // stone, the count must be positive.
    if (stone.compsiteid != 0) cell["levelupcount"].requirePositive();
}

void readCell(const Cell& cell, ReelSettings& settings) {
    // A source may leave out any of these settings.
    READ_OPTIONAL_FIELDS(cell, settings, tricktipname, trickindexstr, trickqualitystr, exchange_max_lv,
                         exchange_page_count, trick_bag_count, exchange_base_item_name, no_select_item_string,
                         exchange_info);
}

TABLE_ROW(ReelExchange, name, items)
TABLE_ROW(ReelTable, items, config, exchanges)

const Table<ReelTable> g_reel{"xml_reel", "g_reel"};

}  // namespace ink
