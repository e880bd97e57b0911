#include "game/screens/instances/InstanceListLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void InstanceListLayer::show() {
    notBuilt("instances");
}

}  // namespace ink
