#include "game/tables/xml_gang.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(GangSkillConfig, iId, sName, sDesc, sIcon, sCreateText, infotext, iMaxLvl, kEffect)
TABLE_ROW(GangSkillTable, kDefSkillsID, kSkillsInfo)

void readCell(const Cell& cell, GangConfig& gang) {
    READ_FIELDS(cell, gang, create_cost, contri_money_value, contri_gold_value, iGangLvlUpCount, kGangLvlupCost,
                kSkillLvlupCost, skills);
    cell["contri_gold_value"].requirePositive();
    cell["iGangLvlUpCount"].requirePositive();
}

const Table<GangConfig> g_gang{"xml_gang", "g_gang"};

}  // namespace ink
