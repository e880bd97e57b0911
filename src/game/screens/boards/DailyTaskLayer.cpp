#include "game/screens/boards/DailyTaskLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void DailyTaskLayer::show() {
    notBuilt("task boards");
}

}  // namespace ink
