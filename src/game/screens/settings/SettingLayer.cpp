#include "game/screens/settings/SettingLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void SettingLayer::show() {
    notBuilt("settings");
}

}  // namespace ink
