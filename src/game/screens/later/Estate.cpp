#include "game/screens/later/Estate.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void EstateLayer::show() {
    notBuilt("estate");
}

}  // namespace ink
