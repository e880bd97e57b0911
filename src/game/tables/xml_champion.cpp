#include "game/tables/xml_champion.h"

#include "game/tables/Cell.h"

namespace ink {

std::optional<ChampionCurrency> ChampionGood::currency() const {
    if (champion_cost > 0) return ChampionCurrency::ChampionPoints;
    if (promotion_cost > 0) return ChampionCurrency::SupremePoints;
    return std::nullopt;
}

TABLE_ROW(ChampionNotice, msg)
TABLE_ROW(ChampionGood, item_id, count, quality, champion_cost, promotion_cost, ntf)
TABLE_ROW(ChampionConfig, ntfs, exchangeItems)

const Table<ChampionConfig> g_championConfig{"xml_champion", "g_championConfig"};

}  // namespace ink
