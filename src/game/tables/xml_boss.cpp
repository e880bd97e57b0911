/*
 * Reads the boss ladder, in which each boss carries its drops and its blessing rewards.
 */
#include "game/tables/xml_boss.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, BossBlessingItem& item) {
    readCell(cell, static_cast<ItemReward&>(item));
    READ_OPTIONAL_FIELDS(cell, item, prob, blessingprob, blessingpoint);
}

void readCell(const Cell& cell, BossConfig& boss) {
    READ_FIELDS(cell, boss, body_id, main_id, name, desc, item);
    // The rewards lie one level deeper than the field's name says, under `item`, so the field
    // macro cannot read them.
    readCell(cell["specialrewards"]["item"], boss.specialrewards);
}

TABLE_ROW(BossLadder, bossMsg)

const Table<BossLadder> g_bossConfig{"xml_boss", "g_bossConfig"};

}  // namespace ink
