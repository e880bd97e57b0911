/*
 * Reads the god heroes with their talents and companion groups; a talent may lack its value or its
 * text.
 */
#include "game/tables/xml_herogroup.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, GodHeroTalent& talent) {
    READ_OPTIONAL_FIELDS(cell, talent, value, info);
}

TABLE_ROW(CompanionGroup, name, head, tx, ty, attries, conditions)
TABLE_ROW(GodHeroConfig, id, tx, ty, talents, groups)

const IdTable<GodHeroConfig> g_herogroup{"xml_herogroup", "g_herogroup"};

}  // namespace ink
