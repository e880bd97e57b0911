/*
 * The wait for the boss info ends in notBuilt("gang").
 */
#include "game/screens/later/Gang.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void GangBossLayer::awaitInfo() {
    notBuilt("gang");
}

}  // namespace ink
