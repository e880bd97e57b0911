/*
 * Reads a seller NPC and its goods, where gold is required but sellNum and money may be missing.
 */
#include "game/tables/xml_seller.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, SellerGood& good) {
    READ_FIELDS(cell, good, id, modelid, gold, is_activity);
    READ_OPTIONAL_FIELDS(cell, good, sellNum, money);
}
TABLE_ROW(SellerConfig, npcid, kItem)

const Table<SellerConfig> g_seller{"xml_seller", "g_seller"};

}  // namespace ink
