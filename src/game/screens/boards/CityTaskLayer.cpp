#include "game/screens/boards/CityTaskLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void CityTaskLayer::show() {
    notBuilt("task boards");
}

}  // namespace ink
