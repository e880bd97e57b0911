#include "game/screens/bag/MainHeroAttrLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void MainHeroAttrLayer::show() {
    notBuilt("bag");
}

}  // namespace ink
