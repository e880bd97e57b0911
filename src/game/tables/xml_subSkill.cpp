/*
 * Defines the sub-skill table, in which a skill's row holds its sub-skills by slot.
 */
#include "game/tables/xml_subSkill.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(SubSkill, id, quality, prop)
TABLE_ROW(SubSkillConfig, quality, subSkill)

const IdTable<SubSkillConfig> g_subSkill{"xml_subSkill", "g_subSkill"};

}  // namespace ink
