/*
 * Builds the login reward window out of three panels placed at fixed offsets from its lower left
 * corner, and ties it to its navigation destination. The constructor sends the status request and
 * goes on building at once, so nothing here waits for the reply.
 */
#include "game/screens/welfare/LoginRewardLayer.h"

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/screens/welfare/LoginDayTrack.h"
#include "game/screens/welfare/TopVipCardPanel.h"
#include "game/screens/welfare/VipDailyPanel.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

const Entrance toLoginReward{Destination::LoginReward, [] { LoginRewardLayer::show(); }};

}  // namespace

const ListedScreen<LoginRewardLayer> listed;

void LoginRewardLayer::show() {
    openScreen<LoginRewardLayer>();
}

void LoginRewardLayer::create(Scene& scene) {
    scene.add<LoginRewardLayer>().z(Z_POPUP);
}

// There is a single tab and so nothing to switch between, which is why its handler is empty.
LoginRewardLayer::LoginRewardLayer()
    : BaseDialog("UI/236.png", {commonText("loginReward.label.loginReward")}, [](int) {}) {
    setTag(LOGIN_REWARD_LAYER_TAG);
    send(Packet_C2S_GetRewardSystemStatus{});
    selectTab(1);
    panel().add<TopVipCardPanel>().anchored(Anchor::BottomLeft).at(12, 12);
    panel().add<VipDailyPanel>(*this).anchored(Anchor::BottomLeft).at(156, 138);
    panel().add<LoginDayTrack>().anchored(Anchor::BottomLeft).at(156, 12);
}

}  // namespace ink
