/*
 * Joining ends in notBuilt, with scene and team ids unread.
 */
#include "game/screens/later/DriftWar.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void DriftWarLayer::joinTeam(int, std::string_view) {
    notBuilt("drift war");
}

}  // namespace ink
