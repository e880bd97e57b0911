#pragma once

#include <string>

namespace ink {

/// The city seller's shop.
struct SellerLayer {
    static void show(const std::string& head, const std::string& greeting);
};

/// The travelling merchant's shop.
struct MerchantLayer {
    static void show();
};

}  // namespace ink
