/*
 * Defines the table of effect offsets, keyed by name and not by number.
 */
#include "game/tables/xml_skilloffset.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(SkillOffset, x, y)

const Table<TableMap<SkillOffset, std::string>> g_skill_offset{"xml_skilloffset", "g_skill_offset"};

}  // namespace ink
