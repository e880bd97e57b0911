#include "game/screens/guide/NewGuideLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void NewGuideLayer::completeIfAt(std::initializer_list<int>, const std::function<void()>&) {
    notBuilt("guide");
}

void NewGuideLayer::onFrameClosed() {
    notBuilt("guide");
}

}  // namespace ink
