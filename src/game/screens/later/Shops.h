#pragma once

#include <string>

#include "platform/base/NotBuilt.h"

namespace ink {

/// The mall.
struct MarketLayer {
    static void show() { notBuilt("shops"); }
};

struct openServerRewardLayer {
    static void show() { notBuilt("shops"); }
};

/// The city seller's shop.
struct SellerLayer {
    static void show(const std::string& head, const std::string& greeting);
};

/// The travelling merchant's shop.
struct MerchantLayer {
    static void show();
};

/// The estate merchant's daily goods at a discount.
struct DiscountLayer {
    static void show() { notBuilt("shops"); }
};

struct RouletteLayer {
    static void show();
};

}  // namespace ink
