#include "game/tables/xml_treasure.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, TreasureGuard& guard) {
    readCell(cell, static_cast<BattlefieldAreas&>(guard));
    READ_FIELDS(cell, guard, id, name, head, npcList);
}

TABLE_ROW(TreasureMapConfig, id, bg, guard)

const Table<List<TreasureMapConfig>> g_treasureConfig{"xml_treasure", "g_treasureConfig"};

}  // namespace ink
