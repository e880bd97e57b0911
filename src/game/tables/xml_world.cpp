/*
 * Reads the icons of the world map, one row per scene.
 */
#include "game/tables/xml_world.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, WorldMapEntry& entry) {
    READ_FIELDS(cell, entry, sceneID, id, type, name, iconID, itemX, itemY, openLv);
    READ_OPTIONAL_FIELDS(cell, entry, enterLv, openQuest, occupyAble, frontID, openTime, closeTime);
    // `opensAt` is not a plain column, so it is built from the row separately.
    entry.opensAt = readQuestGate(cell, "open");
}

const IdTable<WorldMapEntry> g_worldConfig{"xml_world", "g_worldConfig"};

}  // namespace ink
