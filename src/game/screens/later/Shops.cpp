/*
 * Opening the roulette only passes "shops" to notBuilt.
 */
#include "game/screens/later/Shops.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void RouletteLayer::show() {
    notBuilt("shops");
}

}  // namespace ink
