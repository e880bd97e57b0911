#include "game/screens/instances/StoryListLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void StoryListLayer::show() {
    notBuilt("instances");
}

}  // namespace ink
