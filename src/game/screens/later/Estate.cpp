/*
 * Own estate and visit both end in notBuilt; the owner's id goes unread.
 */
#include "game/screens/later/Estate.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void EstateLayer::show() {
    notBuilt("estate");
}

void EstateLayer::visit(std::int64_t) {
    notBuilt("estate");
}

}  // namespace ink
