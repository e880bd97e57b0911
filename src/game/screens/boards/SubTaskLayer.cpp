#include "game/screens/boards/SubTaskLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void SubTaskLayer::show() {
    notBuilt("task boards");
}

}  // namespace ink
