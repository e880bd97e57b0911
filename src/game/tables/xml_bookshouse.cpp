#include "game/tables/xml_bookshouse.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(BookHouseArea, id, npcgroup, x, y, r)
TABLE_ROW(BookHouseFloor, id, name, role_level, tip, sound, map_id, enter_x, enter_y, area_px, area_py, area_a, area_b,
          kAreas)
TABLE_ROW(BookHouseGuardian, id, name, model_id)

void readCell(const Cell& cell, BookHouseYield& yield) {
    for (const auto& [position, item] : cell.first("kTypes")["kItems"].numbered()) {
        yield.kItems.push_back(item["id"].as<int>());
    }
}

TABLE_ROW(BookHouseLot, id, name, price, tip, maxTips)

void readCell(const Cell& cell, BookHouseConfig& house) {
    READ_FIELDS(cell, house, keyModelID, cd_total, cd_fight, cd_life, sound, entry_background, dialog_name, dialog_head,
                dialog_content, kHouses, kNpcGroup, kRewards, kDrawLots);
    cell["cd_total"].requirePositive();
    cell["cd_life"].requirePositive();
}

const Table<BookHouseConfig> g_bookshouse{"xml_bookshouse", "g_bookshouse"};

}  // namespace ink
