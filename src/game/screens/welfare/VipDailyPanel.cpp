#include "game/screens/welfare/VipDailyPanel.h"

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/screens/welfare/RewardInfoLayer.h"
#include "game/screens/welfare/RewardTips.h"
#include "game/state/LoginRewardStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/ResourceReward.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

constexpr Size AREA{306, 128};
constexpr double MIDDLE = AREA.width / 2;
/// Where a claimed item flies, in the window's content.
constexpr Point FLY_OFF_END{480, 0};

/// The middle of an icon of the centred row; they count from 0.
Point iconPlace(int index) {
    constexpr double PITCH = QualityFrame::SIZE.width + 3;
    const auto count = static_cast<double>(vipDailyReward().item.size());
    return {MIDDLE + PITCH * (index - (count - 1) / 2), 84};
}

std::string amountsOf(const ResourceReward& tier) {
    // Each name meets its amount at a plain colon, in either edition.
    // Chinese sets the amounts apart with a blank, Vietnamese with a comma.
    const char* between = writesWordsApart() ? "," : " ";
    return joinWords({withPlainColon(commonText("common.label.money")), formatWhole(tier.money), between,
                      withPlainColon(commonText("common.label.prestige")), tier.prestige, between,
                      withPlainColon(commonText("loginReward.label.contris")), tier.gangcontris, between,
                      withPlainColon(commonText("xinfa.label.xiuwei")), tier.xiuwei});
}

void getDailyReward(Node& panel) {
    if (!dailyRewardClaims.begin({g_leadHero.vip_level, Asker(panel)})) return;
    sendAndWait<Packet_S2C_GetDailyRewardResult>(Packet_C2S_GetDailyReward{});
}

}  // namespace

VipDailyPanel::VipDailyPanel(Node& window) : DynamicScale9Sprite("UI/ui_13_13.png", AREA) {
    const bool isTopVip = g_leadHero.top_vip_expire > 0;
    add<DynamicSprite>("UI/301.png").anchored(Anchor::Left).at(6, 116);
    badge = add<DynamicSprite>("UI/ui_4_129.png").at(AREA.width - 22, AREA.height - 20).visible(isTopVip);
    addReward(window);
    add<Label>(commonText("loginReward.label.topVipTips"), 9, Color::GREEN).at(MIDDLE, 39).fitted(AREA.width - 14);

    claim = add<PictureButton>(buttonPair("UI/ui_7_10"), Size{70, 24}, [this] { getDailyReward(*this); })
                .at(MIDDLE - 50, 17)
                .withPicture("UI/302.png");
    claim->setEnabled(isTopVip && loginRewardStatus().daily_reward_status != DAILY_REWARD_CLAIMED);
    add<TextButton>(commonText("vip.label.info"), RewardInfoLayer::show, Size{70, 24}).at(MIDDLE + 50, 17);

    // Every card that went through shows here, whoever bought it and whether or not the VIP screen stands over the
    // window: the reply is booked at once, and the badge and the claim follow the card as it is booked.
    s2c_dispatch_all.listen<Packet_S2C_BuyTopVipResult>(*this, [this](const auto& reply) {
        if (reply.result == BuyTopVipResult::Bought) onCardBought();
    });
    // The panel that claimed tells of the answer and lets its icons fly. One opened since, after the wait had run out,
    // only shows the reward taken.
    dailyRewardAnswered.connect(*this, [this](bool isGranted, const Asker& asker) {
        if (asker.stillOn(*this)) return showDailyRewardResult(isGranted);
        if (isGranted) claim->setEnabled(false);
    });
}

void VipDailyPanel::addReward(Node& window) {
    const ResourceReward& tier = vipDailyReward();
    int index = 0;
    for (const ItemReward& item : tier.item)
        add<RewardItemButton>(item.id, item.quality, item.count, window).at(iconPlace(index++));
    add<Label>(amountsOf(tier), 10, Color::YELLOW).at(MIDDLE, 54).fitted(AREA.width - 14);
}

void VipDailyPanel::onCardBought() {
    badge->setVisible(true);
    if (loginRewardStatus().daily_reward_status == DAILY_REWARD_UNCLAIMED) claim->setEnabled(true);
}

void VipDailyPanel::showDailyRewardResult(bool isGranted) {
    showClaimTip(isGranted);
    if (!isGranted) return;
    claim->setEnabled(false);
    flyOff();
}

void VipDailyPanel::flyOff() {
    // On the window, so that the other panels do not cover them; they leave by its lower right corner.
    Node& window = *parent();
    int index = 0;
    for (const ItemReward& item : vipDailyReward().item) {
        auto& copy = window.add<ItemIcon>(item.id, item.quality).at(window.toLocal(toScreen(iconPlace(index++))));
        copy.run(sequence(moveTo(1, FLY_OFF_END), removeSelf()));
    }
}

}  // namespace ink
