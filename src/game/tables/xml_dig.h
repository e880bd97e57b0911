#pragma once

#include "game/tables/Table.h"

namespace ink {

struct DigGrowth {
    int type{};
    int itemID{};
    /// The value that one growth item adds.
    int grow{};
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
    double iDigMoneyCost{};
    TableMap<DigGrowth> kIdentify;
    List<DigLevel> kItems;
};

extern const Table<DigConfig> g_dig;

}  // namespace ink
