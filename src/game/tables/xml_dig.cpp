#include "game/tables/xml_dig.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(DigGrowth, type, itemID, grow, gold, ratio, probability)
TABLE_ROW(DigLevel, id, item_id, type)
void readCell(const Cell& cell, DigConfig& dig) {
    READ_FIELDS(cell, dig, sBackground, iOpenLvl, iDigMoneyCost, kIdentify, kItems);
    // A ratio that the source leaves empty is not in the module.
    READ_OPTIONAL_FIELDS(cell, dig, fGoldIdentRatio);
}

const Table<DigConfig> g_dig{"xml_dig", "g_dig"};

}  // namespace ink
