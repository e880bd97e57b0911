/*
 * Reads the treasure-war maps and their guards. The table is a list, so a map is reached by
 * position and not by its `id`.
 */
#include "game/tables/xml_treasure.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, TreasureGuard& guard) {
    // The areas are columns of the guard's own cell, read through the base.
    readCell(cell, static_cast<BattlefieldAreas&>(guard));
    READ_FIELDS(cell, guard, id, name, head, npcList);
    READ_OPTIONAL_FIELDS(cell, guard, description, level, reward);
}

void readCell(const Cell& cell, TreasureMapConfig& map) {
    READ_FIELDS(cell, map, id, bg, guard);
    READ_OPTIONAL_FIELDS(cell, map, bgEffect, bgMusic);
}

const Table<List<TreasureMapConfig>> g_treasureConfig{"xml_treasure", "g_treasureConfig"};

}  // namespace ink
