#include "game/tables/xml_discount.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(DiscountGood, item, sellNum, oldGold, gold, des)
TABLE_ROW(DiscountGroup, discount)
TABLE_ROW(DiscountTable, treasure, discounts)

const Table<DiscountTable> g_discount{"xml_discount", "g_discount"};

}  // namespace ink
