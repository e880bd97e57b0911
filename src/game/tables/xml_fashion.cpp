#include "game/tables/xml_fashion.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(CostumeConfig, modal, time, attries, info)

const IdTable<CostumeConfig> g_fashion{"xml_fashion", "g_fashion"};

}  // namespace ink
