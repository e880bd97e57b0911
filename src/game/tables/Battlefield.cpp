/*
 * Fills a battlefield's areas and soldiers from table cells, each member from the field of its own
 * name, with `id` read as optional.
 */
#include "game/tables/Battlefield.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, BattlefieldAreas& areas) {
    areas.player_origin = readFlatArea(cell, "player_origin");
    areas.battle_field = readFlatArea(cell, "battle_field");
    areas.npc_origin = readFlatArea(cell, "npc_origin");
}

void readCell(const Cell& cell, BattlefieldNpc& row) {
    READ_FIELDS(cell, row, name, modelID);
    READ_OPTIONAL_FIELDS(cell, row, id);
}

}  // namespace ink
