#pragma once

#include "game/tables/Table.h"

namespace ink {

struct MarketGood {
    int itemId{};
    int price{};
    int hot{};

    /// Only the value 1 puts the hot mark on the good.
    bool isHot() const { return hot == 1; }
};

/// A tab of the mall.
struct MarketSection {
    /// The server knows a good by its position minus 1.
    List<MarketGood> item;
};

struct MarketConfig {
    MarketSection goldMarket;
    MarketSection foobMarket;
};

extern const Table<MarketConfig> g_market;

}  // namespace ink
