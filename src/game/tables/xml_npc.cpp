#include "game/tables/xml_npc.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(NpcConfig, id, name, quality, headID, modelID, level, life, skill)

const IdTable<NpcConfig> g_npcList{"xml_npc", "g_npcList"};

}  // namespace ink
