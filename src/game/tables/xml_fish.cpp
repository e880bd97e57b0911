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
    List<BaitConfig> rows;
    readCell(cell, rows);
    READ_FIELDS(cell, table, text, count);
    READ_OPTIONAL_FIELDS(cell, table, ratio);
    // Every screen goes through the baits from the first to the `count`th: a row after them is offered nowhere, and
    // a count beyond the rows stops at the last one.
    for (const BaitConfig& bait : rows) {
        if (table.size() >= table.count) break;
        table.push_back(bait);
    }
}

const Table<List<FishConfig>> g_fish{"xml_fish", "g_fish"};
const Table<BaitTable> g_bait{"xml_fish", "g_bait"};

}  // namespace ink
