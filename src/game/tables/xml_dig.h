#pragma once

#include "game/tables/Table.h"

namespace ink {

struct DigGrowth {
    int type{};
    int itemID{};
    /// The value that one growth item adds.
    int grow{};
    /// Unread, as the next two: 0 in every row.
    double gold{};
    double ratio{};
    double probability{};
};

struct DigLevel {
    int id{};
    /// The crystal of this level.
    int item_id{};
    /// The growth item in use, a key of `kIdentify`.
    int type{};
};

struct DigConfig {
    std::string sBackground;
    /// Unread.
    int iOpenLvl{};
    double iDigMoneyCost{};
    /// Unread: raising by gold is priced from the price table.
    double fGoldIdentRatio{};
    TableMap<DigGrowth> kIdentify;
    List<DigLevel> kItems;
};

extern const Table<DigConfig> g_dig;

}  // namespace ink
