#include "game/tables/xml_fish.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(FishConfig, id, name, quality, pet_exp, skill_exp, group_attr, iconID, tips)
TABLE_ROW(BaitConfig, type, name, price, price_type)

void readCell(const Cell& cell, BaitTable& table) {
    readCell(cell, static_cast<List<BaitConfig>&>(table));
    READ_FIELDS(cell, table, text);
}

const Table<List<FishConfig>> g_fish{"xml_fish", "g_fish"};
const Table<BaitTable> g_bait{"xml_fish", "g_bait"};

}  // namespace ink
