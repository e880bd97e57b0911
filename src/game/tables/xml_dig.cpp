#include "game/tables/xml_dig.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(DigGrowth, type, itemID, grow, gold, ratio, probability)
TABLE_ROW(DigLevel, id, item_id, type)
TABLE_ROW(DigConfig, sBackground, iOpenLvl, iDigMoneyCost, fGoldIdentRatio, kIdentify, kItems)

const Table<DigConfig> g_dig{"xml_dig", "g_dig"};

}  // namespace ink
