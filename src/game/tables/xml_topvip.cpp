/*
 * Defines the VIP card table, with the cards on sale, the rows of the comparison panel and the
 * bonuses.
 */
#include "game/tables/xml_topvip.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(TopVipCard, id, name, price, rebate, duration, icon, rebateicon)
TABLE_ROW(VipComparisonRow, id, type, text)
TABLE_ROW(TopVipConfig::Bonus, killnpc_exp, estate_money)
TABLE_ROW(TopVipConfig, cards, showlist, bonus)

const Table<TopVipConfig> g_topvip{"xml_topvip", "g_topvip"};

}  // namespace ink
