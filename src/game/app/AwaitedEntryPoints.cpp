// What the settings screen calls and is not written yet. Each is weak: the real definition takes its place when it
// appears.
#include "game/screens/login/FirstScene.h"
#include "game/screens/sharing/SNSLayer.h"
#include "game/screens/sharing/ShareSNSLayer.h"
#include "platform/base/NotBuilt.h"

namespace ink {

[[gnu::weak]] void SNSLayer::show(const SnsShareRequest&) {
    notBuilt("sharing");
}
[[gnu::weak]] void ShareSNSLayer::show(const SnsShareRequest&) {
    notBuilt("sharing");
}
[[gnu::weak]] const SocialNetwork* channelNetwork(SnsNetwork) {
    notBuilt("sharing");
    return nullptr;
}

}  // namespace ink
