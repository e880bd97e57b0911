/*
 * Both pages end in notBuilt("vip"); the z order goes unread.
 */
#include "game/screens/later/Vip.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void VipLayer::show() {
    notBuilt("vip");
}

void VipLayer::showVipInfo(int) {
    notBuilt("vip");
}

}  // namespace ink
