/*
 * Both windows hand "gang wars" to notBuilt and do nothing more.
 */
#include "game/screens/later/GangWars.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void CastellanLayer::show() {
    notBuilt("gang wars");
}

void TreasureGuardLayer::show() {
    notBuilt("gang wars");
}

}  // namespace ink
