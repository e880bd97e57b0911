#include "game/screens/forge/EquipCompositeLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void EquipCompositeLayer::show() {
    notBuilt("composition");
}

}  // namespace ink
