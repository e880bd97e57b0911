/*
 * Reads the foundry's shop levels, the table's only field.
 */
#include "game/tables/xml_foundryshop.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(FoundryConfig, level)

const Table<FoundryConfig> g_foundryshop{"xml_foundryshop", "g_foundryshop"};

}  // namespace ink
