/*
 * Reads the gold rates and tip texts of inheritance and publishes them as `g_inherit`.
 */
#include "game/tables/xml_inherit.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(InheritConfig, gold_inherit_cost, gold_inherit_value, inherit_tip_label, inherit_tip)

const Table<InheritConfig> g_inherit{"xml_inherit", "g_inherit"};

}  // namespace ink
