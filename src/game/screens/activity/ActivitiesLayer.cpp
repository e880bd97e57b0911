#include "game/screens/activity/ActivitiesLayer.h"

#include "game/entry/Navigation.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/state/RechargeStore.h"
#include "game/state/RewardPackStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size MALL_BUTTON{45.5, 48.5};

// The stage of the first-recharge gift that is pending.
constexpr int FIRST_STAGE = 0;
constexpr int SECOND_STAGE = 1;

}  // namespace

ActivitiesLayer::ActivitiesLayer() {
    setTag(ACTIVITY_MENU_LAYER);
    addGroupButton(ButtonGroup::Welfare, 2, "UI/003.png", [] { goTo(Destination::SignIn); });
    addGroupButton(ButtonGroup::Daily, 1, "UI/004.png", DailyLayer::show);
    if (g_leadHero.recharge_status == FIRST_STAGE || g_leadHero.recharge_status == SECOND_STAGE) {
        addRechargeBtn(g_leadHero.recharge_status == FIRST_STAGE);
    }
    add<PictureButton>(buttonPair("UI/ui_7_237"), MALL_BUTTON, [] { goTo(Destination::Market); })
        .anchored(Anchor::Right)
        .at(SCREEN.width - 2, SCREEN.height - 90);

    rechargeStatusChanged.connect(*this, [this] { updateRechargeBtn(); });
    btnCountdownStarted.connect(*this, [this] { updateCDState(); });
    updateCDState();
}

void ActivitiesLayer::addGroupButton(ButtonGroup group, int icon, const std::string& word, Button::Callback open) {
    Button& button = add<WordMenuItem>(icon, word, std::move(open)).at(placeOf(group));
    const auto showRing = [&button, group] { setAttentionRing(button, isGroupMarked(group)); };
    // Only a change within its own group redraws a button: a mark stored without a change, such as the
    // championship's, waits for the next one there.
    btnActionChanged.connect(button, [showRing, group](ActivityButton changed, bool) {
        if (groupOf(changed) == group) showRing();
    });
    showRing();
}

/// The gift only moves on: a bar gains the second stage's button once the first is paid, and loses its button once
/// both are.
void ActivitiesLayer::updateRechargeBtn() {
    if (firstRecharge) {
        if (g_leadHero.recharge_status == FIRST_STAGE) return;
        firstRecharge->removeFromParent();
        firstRecharge.reset();
    }
    if (g_leadHero.recharge_status == SECOND_STAGE) addRechargeBtn(false);
}

void ActivitiesLayer::addRechargeBtn(bool isFirst) {
    firstRecharge = add<WordMenuItem>(isFirst ? 18 : 27, isFirst ? "UI/062.png" : "UI/430_1.png", [] {
                        goTo(Destination::FirstRecharge);
                    }).at(slot(2));
    setAttentionRing(*firstRecharge, true);
}

/// Watches the online reward's wait, which may also have ended on a scene without a bar. The labels of the countdowns
/// tick by themselves. The reward is marked once, as its wait ends, and not again each second after: the mark stays
/// until a claim clears it, and the claim either starts the next step's wait or ends the chain.
void ActivitiesLayer::updateCDState() {
    onlineRewardDue.cancel();
    if (!allRewards.onlineRewards) return;
    onlineRewardDue.start(
        *this, [] { return allRewards.onlineRewards ? allRewards.onlineRewards->wait : Countdown{}; },
        [] {
            if (isOnlineRewardsCanGet()) updateBtnAction(BTN_ONLINEREWARD, true);
        });
}

const UnlistedScreen<ActivitiesLayer> unlisted{"a bar of the main scenes, which the layout check looks at in the city"};

}  // namespace ink
