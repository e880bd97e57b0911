/*
 * Reads the championship's notices, shop goods and stage times, and tells in which currency a good
 * is sold.
 */
#include "game/tables/xml_champion.h"

#include "game/tables/Cell.h"

namespace ink {

// Champion points win when both costs are set, in the same order as in `cost()`, so that currency
// and amount belong together: costs of 0 and 50 give supreme points and 50. A cost of 0 or less
// counts as no price.
std::optional<ChampionCurrency> ChampionGood::currency() const {
    if (champion_cost > 0) return ChampionCurrency::ChampionPoints;
    if (promotion_cost > 0) return ChampionCurrency::SupremePoints;
    return std::nullopt;
}

void readCell(const Cell& cell, ChampionWeekTime& time) {
    READ_OPTIONAL_FIELDS(cell, time, day_of_week, hour, min, sec, des);
}

void readCell(const Cell& cell, ChampionNotice& notice) {
    READ_FIELDS(cell, notice, msg);
    // The time has no cell of its own: its fields stand beside `msg`, so the notice's cell is read
    // again.
    readCell(cell, notice.when);
}

void readCell(const Cell& cell, ChampionApplyStage& stage) {
    READ_OPTIONAL_FIELDS(cell, stage, applyStart, applyEnd, comment, cost);
}

void readCell(const Cell& cell, ChampionEliminationStage& stage) {
    READ_OPTIONAL_FIELDS(cell, stage, eleminationStart, eleminationInterval, comment);
}

void readCell(const Cell& cell, ChampionPromotionStage& stage) {
    READ_OPTIONAL_FIELDS(cell, stage, promotionStart, promotionInterval, player_count, comment);
}
TABLE_ROW(ChampionGood, item_id, count, quality, champion_cost, promotion_cost, ntf)
void readCell(const Cell& cell, ChampionConfig& champion) {
    READ_FIELDS(cell, champion, ntfs, exchangeItems);
    READ_OPTIONAL_FIELDS(cell, champion, exchangeItemsCount, apply, elemination, promotion);
}

const Table<ChampionConfig> g_championConfig{"xml_champion", "g_championConfig"};

}  // namespace ink
