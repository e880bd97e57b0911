#include "game/screens/later/Shops.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void SellerLayer::show(const std::string&, const std::string&) {
    notBuilt("shops");
}

void RouletteLayer::show() {
    notBuilt("shops");
}

}  // namespace ink
