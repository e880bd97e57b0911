/*
 * Reads the sects with their floors, NPCs and rewards, and derives an NPC's figure from its battle
 * model.
 */
#include "game/tables/xml_sects.h"

#include "game/tables/Cell.h"

namespace ink {

int SectNpc::bodyModel() const {
    constexpr int BATTLE_MODEL_OFFSET = 10000;
    // Battle model 10023 gives the figure 23; a modelID below 10000 would give a negative number.
    return modelID - BATTLE_MODEL_OFFSET;
}

TABLE_ROW(SectFormationPlace, id, npc)

void readCell(const Cell& cell, SectNpc& npc) {
    READ_FIELDS(cell, npc, id, name, modelID, x, y);
    // An NPC may come without a formation.
    READ_OPTIONAL_FIELDS(cell, npc, pos);
}
TABLE_ROW(SectFloor, id, name, sound, background, road, npcs, entry)
TABLE_ROW(SectReward, money, antecedent, items)
TABLE_ROW(SectConfig, id, name, level, nameIcon, scene, rewards)

void readCell(const Cell& cell, SectTables& sects) {
    READ_FIELDS(cell, sects, batchTime, clearCdGold, list);
    cell["batchTime"].requirePositive();
}

const Table<SectTables> g_sectsConfig{"xml_sects", "g_sectsConfig"};

}  // namespace ink
