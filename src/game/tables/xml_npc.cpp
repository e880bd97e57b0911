/*
 * Reads the fighters that are no player's heroes into `g_npcList`, with the sound as an optional
 * field.
 */
#include "game/tables/xml_npc.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, NpcConfig& npc) {
    READ_FIELDS(cell, npc, id, name, quality, headID, modelID, level, life, skill);
    READ_OPTIONAL_FIELDS(cell, npc, sound);
}

const IdTable<NpcConfig> g_npcList{"xml_npc", "g_npcList"};

}  // namespace ink
