#include "game/screens/heroes/HeroPubLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void HeroPubLayer::show() {
    notBuilt("tavern");
}

}  // namespace ink
