/*
 * Closing and redrawing both end in notBuilt("god weapons"), and no window state is kept.
 */
#include "game/screens/later/GodWeaponGrave.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void MagicArmsLayerGrave::closeCallBack() {
    notBuilt("god weapons");
}

void MagicArmsLayerGrave::initLayerData() {
    notBuilt("god weapons");
}

}  // namespace ink
