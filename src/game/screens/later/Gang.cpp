#include "game/screens/later/Gang.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void GangLayer::show() {
    notBuilt("gang");
}

void GangBossLayer::awaitInfo() {
    notBuilt("gang");
}

}  // namespace ink
