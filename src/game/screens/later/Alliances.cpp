#include "game/screens/later/Alliances.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void ChooseAlliancesLayer::show() {
    notBuilt("alliances");
}

}  // namespace ink
