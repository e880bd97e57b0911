// What the login calls and is not written yet. Each is weak: the real definition takes its place when it appears.
#include "game/screens/login/FirstScene.h"
#include "game/screens/map/NXNPC.h"
#include "game/screens/sharing/SNSLayer.h"
#include "game/screens/sharing/ShareSNSLayer.h"
#include "game/state/Task.h"
#include "platform/base/NotBuilt.h"

namespace ink {

[[gnu::weak]] void Task::init() {
    notBuilt("quests");
}
[[gnu::weak]] void Task::initFuncIsOpened() {
    notBuilt("quests");
}

[[gnu::weak]] void NXHero::setHeroTitle(std::int64_t) {
    notBuilt("city");
}
[[gnu::weak]] void NXHero::setHeroFashion(std::int64_t, int) {
    notBuilt("city");
}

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
