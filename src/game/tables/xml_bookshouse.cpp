/*
 * Reads the book house from the inside out: areas into floors, then floors, guardians, yields and
 * lots into one configuration. Fields read as optional may be missing from a cell; the others are
 * expected there.
 */
#include "game/tables/xml_bookshouse.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, BookHouseArea& area) {
    READ_FIELDS(cell, area, id, npcgroup, x, y, r);
    READ_OPTIONAL_FIELDS(cell, area, reward);
}
void readCell(const Cell& cell, BookHouseFloor& floor) {
    READ_FIELDS(cell, floor, id, name, role_level, tip, sound, map_id, enter_x, enter_y, area_px, area_py, area_a,
                area_b, kAreas);
    READ_OPTIONAL_FIELDS(cell, floor, drawlots, lots_type);
}
TABLE_ROW(BookHouseGuardian, id, name, model_id)

void readCell(const Cell& cell, BookHouseYield& yield) {
    // The yield is not a plain list in the source: the ids are gathered from the items below
    // `kTypes`, in the order of the walk, and their position numbers are dropped.
    for (const auto& [position, item] : cell.first("kTypes")["kItems"].numbered()) {
        yield.kItems.push_back(item["id"].as<int>());
    }
}

void readCell(const Cell& cell, BookHouseLot& lot) {
    READ_FIELDS(cell, lot, id, name, price, tip, maxTips);
    READ_OPTIONAL_FIELDS(cell, lot, buy_type);
}

void readCell(const Cell& cell, BookHouseConfig& house) {
    READ_FIELDS(cell, house, keyModelID, cd_total, cd_fight, cd_life, sound, entry_background, dialog_name, dialog_head,
                dialog_content, kHouses, kNpcGroup, kRewards, kDrawLots);
    READ_OPTIONAL_FIELDS(cell, house, iHouseCount, iNpcGroupCount, keyTips, free_key_tips, exchanged_background,
                         hung_cost, free_key_count);
    // A run and a recovery must last longer than 0 seconds; `cd_fight` is read without this
    // demand.
    cell["cd_total"].requirePositive();
    cell["cd_life"].requirePositive();
}

const Table<BookHouseConfig> g_bookshouse{"xml_bookshouse", "g_bookshouse"};

}  // namespace ink
