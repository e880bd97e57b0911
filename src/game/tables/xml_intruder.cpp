#include "game/tables/xml_intruder.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(IntruderConfig, aera, npcList)

const Table<IntruderConfig> g_intruderConfig{"xml_intruder", "g_intruderConfig"};

}  // namespace ink
