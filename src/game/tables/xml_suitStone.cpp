/*
 * Defines the suit-stone table, one record that joins the stones with the crystals, set effects
 * and advances they refer to by key. An upgrade cost is a flat cell whose four columns fill both
 * of its base structs.
 */
#include "game/tables/xml_suitStone.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(StoneCost, money, gold)
TABLE_ROW(CrystalAmount, crystal, count)
TABLE_ROW(StoneUpgradeCost, crystal, count, money, gold)
TABLE_ROW(SuitStoneLevel, upgrade, resolve)
TABLE_ROW(SuitStoneBonus, id, value)
TABLE_ROW(SuitStoneSetEffect, id, needCount)
void readCell(const Cell& cell, SuitStoneConfig& stone) {
    READ_FIELDS(cell, stone, name, description, tip, quality, inlayCost, removeCost, levels, conditions, effects);
    // Read apart from the others because a stone's row may lack it.
    READ_OPTIONAL_FIELDS(cell, stone, type);
}
TABLE_ROW(CrystalConfig, name, source)
TABLE_ROW(SetEffectConfig, source)
TABLE_ROW(SuitStoneAdvance, postid, itemid, need_count)
TABLE_ROW(SuitStoneTable, stones, crystals, effects, advances)

const Table<SuitStoneTable> g_suitStone{"xml_suitStone", "g_suitStone"};

}  // namespace ink
