#include "game/tables/xml_seller.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(SellerGood, id, modelid, gold, is_activity)
TABLE_ROW(SellerConfig, npcid, kItem)

const Table<SellerConfig> g_seller{"xml_seller", "g_seller"};

}  // namespace ink
