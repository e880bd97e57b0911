/*
 * Reads the gang rules as one record. The readers nest: the gang reads its skill table, that reads
 * the skills, and each skill reads its conditions. Fields are split at each stage into those a
 * table must have and those it may leave out.
 */
#include "game/tables/xml_gang.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, GangSkillCondition& condition) {
    READ_OPTIONAL_FIELDS(cell, condition, iType, iValue);
}

void readCell(const Cell& cell, GangSkillConfig& skill) {
    READ_FIELDS(cell, skill, iId, sName, sDesc, sIcon, sCreateText, infotext, kEffect);
    READ_OPTIONAL_FIELDS(cell, skill, iMaxLvl, iType, iStudyLvl, effect_id, kCondition);
}
void readCell(const Cell& cell, GangSkillTable& skills) {
    // The two lists carry their own lengths, so the separate counts may be missing.
    READ_FIELDS(cell, skills, kDefSkillsID, kSkillsInfo);
    READ_OPTIONAL_FIELDS(cell, skills, iDefSkillsCount, iSkillsCount);
}

void readCell(const Cell& cell, GangConfig& gang) {
    READ_FIELDS(cell, gang, create_cost, contri_money_value, contri_gold_value, iGangLvlUpCount, kGangLvlupCost,
                kSkillLvlupCost, skills);
    READ_OPTIONAL_FIELDS(cell, gang, iSkillLvlUpCount, gang_info_text, rejoin_cd_time, min_create_level,
                         nopay_create_level, min_create_vip_level, join_min_level, gang_level_id, max_contri_record,
                         dismiss_max_lvl, atk_city_lvl, skill_max_level, create_alli_level, create_alli_cost,
                         contri_money_cost, contri_money_cost2, contri_money_times, contri_gold_cost, call_money_value,
                         call_gold_value, dismiss_member_interval, ganger_max_logout_time, invist_time);
    // Checked once the fields are read: code that uses the table can then count on both numbers
    // being at least 1.
    cell["contri_gold_value"].requirePositive();
    cell["iGangLvlUpCount"].requirePositive();
}

const Table<GangConfig> g_gang{"xml_gang", "g_gang"};

}  // namespace ink
