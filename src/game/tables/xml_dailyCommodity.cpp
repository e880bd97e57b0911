/*
 * Loads the merchant and the goods from one module, each through its own row reader, with all
 * seven fields of a good listed.
 */
#include "game/tables/xml_dailyCommodity.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(DailyCommodity, item_id, item_count, old_sell_gold, old_sell_money, cur_sell_gold, cur_sell_money, must_drop)
TABLE_ROW(CommodityMerchant, id, name, pos)
TABLE_ROW(DailyCommodityTable, npc, itemList)

const Table<DailyCommodityTable> g_dailyCommodityConfig{"xml_dailyCommodity", "g_dailyCommodityConfig"};

}  // namespace ink
