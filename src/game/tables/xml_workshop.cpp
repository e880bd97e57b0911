/*
 * Defines the workshop table: the production grades, the products by item model and the upgrade
 * levels.
 */
#include "game/tables/xml_workshop.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(WorkshopProduct, id, exp, needlvl, costmoney, costtime, can_filch)
TABLE_ROW(WorkshopConfig, produce_level, produce_item, upgrade_level)

const Table<WorkshopConfig> g_workshop{"xml_workshop", "g_workshop"};

}  // namespace ink
