/*
 * Reads the cities of the city war and works out where each side may walk on their maps.
 */
#include "game/tables/xml_citywar.h"

#include "game/tables/Cell.h"

namespace ink {

MapArea WarCityConfig::walkBounds(bool attacker, bool started) const {
    if (!started) return attacker ? attack_origin : defence_origin;
    // Both unions run from the attacker's camp towards the defender's, so the field is the start
    // of one and the end of the other.
    return attacker ? attack_origin.through(battle_field) : battle_field.through(defence_origin);
}

void readCell(const Cell& cell, WarCityConfig& city) {
    READ_FIELDS(cell, city, id, name, bg, attack_hp, defence_hp, npcList);
    cell["attack_hp"].requirePositive();
    cell["defence_hp"].requirePositive();
    // The source keeps the coordinates as separate fields of the city, so forts and areas are put
    // together by hand instead of by the field macro.
    city.attackFort = {cell["attack_x"].as<double>(), cell["attack_y"].as<double>()};
    city.defenceFort = {cell["defence_x"].as<double>(), cell["defence_y"].as<double>()};
    city.attack_origin = readFlatArea(cell, "attack_origin");
    city.battle_field = readFlatArea(cell, "battle_field");
    city.defence_origin = readFlatArea(cell, "defence_origin");
    READ_OPTIONAL_FIELDS(cell, city, bgMusic, pk_hp, reward);
}

TABLE_ROW(CityWarTable, citys)

const Table<CityWarTable> g_citywarXml{"xml_citywar", "g_citywarXml"};

}  // namespace ink
