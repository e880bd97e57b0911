#pragma once

#include "game/tables/MapArea.h"
#include "game/tables/Table.h"

namespace ink {

/// A price is in gold when its gold part is above 0, and else in money.
struct DailyCommodity {
    int item_id{};
    int item_count{};
    double old_sell_gold{};
    double old_sell_money{};
    double cur_sell_gold{};
    double cur_sell_money{};
    /// Unread: 1 for goods always in the day's stock.
    int must_drop{};
};

struct CommodityMerchant {
    /// The figure model.
    int id{};
    std::string name;
    /// By estate layout.
    TableMap<MapSpot> pos;
};

struct DailyCommodityTable {
    CommodityMerchant npc;
    /// By stock number, from 0.
    TableMap<DailyCommodity> itemList;
};

extern const Table<DailyCommodityTable> g_dailyCommodityConfig;

}  // namespace ink
