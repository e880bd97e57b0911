/*
 * Opening the scene only passes "heart methods" to notBuilt.
 */
#include "game/screens/later/HeartMethods.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void XinfaLayer::scene() {
    notBuilt("heart methods");
}

}  // namespace ink
