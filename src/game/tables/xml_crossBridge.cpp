/*
 * Builds the bridge table from nested rows: kinds sit within a crossing, and the crossing beside
 * its event texts.
 */
#include "game/tables/xml_crossBridge.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(BridgeCrossingKind, id, money, gold)
TABLE_ROW(BridgeCrossing, typeList, count, dec_evil)
TABLE_ROW(BridgeConfig, cross, xmlText)

const Table<BridgeConfig> g_bridge{"xml_crossBridge", "g_bridge"};

}  // namespace ink
