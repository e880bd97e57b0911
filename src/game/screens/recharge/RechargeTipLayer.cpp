#include "game/screens/recharge/RechargeTipLayer.h"

#include <cmath>

#include "game/channel/ChannelRecord.h"
#include "game/screens/recharge/VipProgressLines.h"
#include "game/screens/vip/VipLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/InkChannel_Help.h"

namespace ink {
namespace {

constexpr double MIDDLE = RechargeTipLayer::SIZE.width / 2;
constexpr int AMOUNT_CHARACTERS = 8;
/// A second amount within this many whole seconds of the last is a repeated tap.
constexpr std::int64_t REPEAT_SECONDS = 2;
/// The build whose payment also wants to know the role.
constexpr std::string_view ROLE_DETAILS_CHANNEL = "xiaomi";

/// The fields are the payment SDK's names, written raw so that they are not taken for texts of the game.
RechargeInfo roleInfo() {
    return {{R"(LEFT_GOLDS)", formatWhole(g_leadHero.golds)},
            {R"(VIP)", std::to_string(g_leadHero.vip_level)},
            {R"(LEVEL)", std::to_string(g_leadHero.level)},
            {R"(GANG_NAME)", g_leadHero.gang_flag},
            {R"(ROLE_NAME)", g_leadHero.rolename},
            {R"(ROLE_ID)", std::to_string(g_leadHero.roleid)}};
}

}  // namespace

void RechargeTipLayer::show() {
    openScreen<RechargeTipLayer>();
}

RechargeTipLayer::RechargeTipLayer() : Dialog(SIZE) {
    setTag(IAP_LAYER_TAG);
    setTitle(commonText("recharge.label.title"));
    panel().add<VipProgressLines>(SIZE.width - 100, false).anchored(Anchor::BottomLeft).at(16, SIZE.height - 76);
    panel()
        .add<TextButton>(
            buttonPair("UI/ui_7_9"), "VIP", [] { VipLayer::showVipInfo(); }, Size{60, 26})
        .at(SIZE.width - 46, SIZE.height - 62);

    panel()
        .add<Label>(commonText("Recharge.label.enter"), 12, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(24, 118)
        .fitted(120);
    amountField = panel().add<EditBox>(Size{150, 26}).at(MIDDLE + 60, 118);
    // Any characters may be typed: a text that is no number is refused when it is confirmed.
    amountField->limited(AMOUNT_CHARACTERS);
    panel()
        .add<Label>(commonText("Recharge.label.tip"), 10, TEXT_DESCRIPTION)
        .at(MIDDLE, 86)
        .boxed({SIZE.width - 40, 28});
    panel()
        .add<TextButton>(
            buttonPair("UI/ui_7_9"), commonText("Recharge.label.confirm"), [this] { confirmAmount(); }, Size{100, 30})
        .at(MIDDLE, 40);
}

void RechargeTipLayer::onEnter() {
    Dialog::onEnter();
    guardTime = 0;
    InkChannel_Help::sharedInstance().showToolBar(true);
}

void RechargeTipLayer::onExit() {
    guardTime = 0;
    InkChannel_Help::sharedInstance().showToolBar(false);
    Dialog::onExit();
}

void RechargeTipLayer::confirmAmount() {
    const std::string typed = amountField->text();
    if (typed.empty()) {
        amountField->setText("");
        return showTip("Recharge.tip.error1");
    }
    // The payment takes whole yuan: a fraction would be cut off on its way, and 0.5 would pay nothing.
    const std::optional<double> amount = parseNumber(typed);
    if (!amount || *amount != std::floor(*amount)) {
        amountField->setText("");
        return showTip("Recharge.tip.error2");
    }
    if (*amount <= 0) {
        amountField->setText("");
        return showTip("Recharge.tip.error3");
    }
    if (g_platform.minRecharge && *amount < *g_platform.minRecharge) return showTip("Recharge.tip.error4");

    const std::int64_t now = Clock::seconds();
    if (guardTime != 0 && now <= guardTime + REPEAT_SECONDS) return;
    guardTime = now;

    auto& bridge = InkChannel_Help::sharedInstance();
    const int paid = floorToInt(*amount);
    if (g_platform.name == ROLE_DETAILS_CHANNEL) return bridge.recharge(1, paid, roleInfo());
    bridge.recharge(1, paid);
}

const UnlistedScreen<RechargeTipLayer> unlisted{
    "the recharge of the builds that pay an amount; the test build lists "
    "its packages instead",
    [] { RechargeTipLayer::show(); }};

}  // namespace ink
