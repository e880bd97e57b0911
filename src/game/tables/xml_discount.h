#pragma once

#include "game/tables/Table.h"

namespace ink {

struct DiscountGood {
    int item{};
    /// The units on sale.
    int sellNum{};
    double oldGold{};
    double gold{};
    std::string des;
};

struct DiscountGroup {
    List<DiscountGood> discount;
};

/// The treasure offers and the ordinary goods of the discount event, in file order.
struct DiscountTable {
    List<DiscountGroup> treasure;
    List<DiscountGroup> discounts;
};

extern const Table<DiscountTable> g_discount;

}  // namespace ink
