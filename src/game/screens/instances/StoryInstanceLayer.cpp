#include "game/screens/instances/StoryInstanceLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void StoryInstanceLayer::loadStoryInstance(int) {
    notBuilt("instances");
}

}  // namespace ink
