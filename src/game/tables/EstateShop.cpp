/*
 * Reads both row types from fields named like their members.
 */
#include "game/tables/EstateShop.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(ProduceGrade, item)
TABLE_ROW(EstateShopLevel, exp)

}  // namespace ink
