#include "game/tables/xml_fish.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, FishConfig& fish) {
    READ_FIELDS(cell, fish, id, name, quality, pet_exp, skill_exp, group_attr, iconID, tips);
    READ_OPTIONAL_FIELDS(cell, fish, value);
}

void readCell(const Cell& cell, BaitConfig& bait) {
    READ_FIELDS(cell, bait, type, name, price, price_type);
    READ_OPTIONAL_FIELDS(cell, bait, time, description);
}

void readCell(const Cell& cell, BaitTable& table) {
    readCell(cell, static_cast<List<BaitConfig>&>(table));
    READ_FIELDS(cell, table, text);
    READ_OPTIONAL_FIELDS(cell, table, count, ratio);
}

const Table<List<FishConfig>> g_fish{"xml_fish", "g_fish"};
const Table<BaitTable> g_bait{"xml_fish", "g_bait"};

}  // namespace ink
