#pragma once

#include "game/tables/Table.h"

namespace ink {

struct SellerGood {
    int id{};
    int modelid{};
    /// The price of one piece before discounts.
    int gold{};
    bool is_activity{};
    /// Unread, as `money`: -1 and 0 in every row, and the units left come from the server.
    int sellNum{};
    int money{};
};

struct SellerConfig {
    int npcid{};
    TableMap<SellerGood> kItem;
};

extern const Table<SellerConfig> g_seller;

}  // namespace ink
