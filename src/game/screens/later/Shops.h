#pragma once

#include <string>

#include "platform/base/NotBuilt.h"

namespace ink {

struct openServerRewardLayer {
    static void show() { notBuilt("shops"); }
};

/// The city seller's shop.
struct SellerLayer {
    static void show(const std::string& head, const std::string& greeting);
};

struct RouletteLayer {
    static void show();
};

}  // namespace ink
