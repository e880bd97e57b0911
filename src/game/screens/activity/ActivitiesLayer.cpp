#include "game/screens/activity/ActivitiesLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void ActivitiesLayer::addTo(Scene&) {
    notBuilt("activity bar");
}

}  // namespace ink
