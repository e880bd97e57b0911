#include "game/screens/activity/ShakeLayer.h"

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_shakereward.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/screens/activity/ShakeBatchPanel.h"
#include "game/screens/activity/ShakeExchangePage.h"
#include "game/state/ActivityChoices.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ShakeStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

/// The shake opens on the answer to the player's own query, while he still waits where he asked it. An answer that
/// finds him gone on opens nothing; nor does the answer to a query that he gave up and sent again, which would replace
/// the shake opened by the other answer, and a batch running there with it.
const bool opens = [] {
    shakeInfoAnswered.connect(Owner::forever(), [](const ShakeInfoQuery& query) {
        if (!g_bShowShake || !query.opens) return;
        if (Clock::now() < query.deadline && isStillOpen(query.asker)) ShakeLayer::show();
    });
    return true;
}();

/// Between the shakes of a batch while the exchange page is shown.
constexpr double PAUSE_SECONDS = 1;

/// The shake opens on the server's answer, as its welfare entry opens it.
void openShake() {
    g_bShowShake = true;
    // Where the player asks from, before the busy indicator covers it.
    ShakeInfoQuery query{.asker = Asker(screenOnTop()), .deadline = Clock::now() + REPLY_TIMEOUT, .opens = true};
    waitFor<Packet_s2c_ShakeReward_Infos>();
    queryShakeInfo(std::move(query));
}

}  // namespace

const ListedScreen<ShakeLayer> listed{openShake};
const Entrance toShakeReward{Destination::ShakeReward, openShake};

ShakeLayer::ShakeLayer()
    : BaseDialog("UI/shake_title.png", {commonText("shake.label.shake"), commonText("shake.label.exchange")},
                 [this](int tab) { showTab(static_cast<Tab>(tab)); }),
      shakes(Asker(*this)),
      content(panel().add()) {
    setTag(SHAKE_LAYER_TAG);
    showTab(Tab::Shake);
    if (g_shake_infos.value().ends.isRunning())
        eventEnd.start(
            *this, [] { return g_shake_infos ? g_shake_infos->ends : Countdown{}; }, [this] { updateCD(); });
    // A shake or a claim shows on the screen that sent it. One opened since, after the player closed that one, reveals
    // and tells nothing: the words won are booked all the same.
    shakeAnswered.connect(*this, [this](ShakeOutcome result, const Asker& shaker) {
        if (shaker.stillOn(*this)) showShakeResult(result);
    });
    shakeClaimAnswered.connect(*this, [this](bool granted, const Asker& claimer) {
        if (claimer.stillOn(*this)) showClaimTip(granted);
    });
}

void ShakeLayer::close() {
    if (!shakes.isBatch()) return removeFromParent();
    stopShake([this] { removeFromParent(); });
}

void ShakeLayer::showTab(Tab tab) {
    // Building the page anew would cut a reveal short, and with it the batch.
    if (std::exchange(shownTab, tab) == tab) return;

    selectTab(static_cast<int>(tab));
    content->removeAllChildren();
    if (tab == Tab::Exchange) {
        content->add<ShakeExchangePage>();
        // The run may have been waiting for a reveal of the page just left.
        return proceed();
    }
    shakePage = content->add<ShakePage>(ShakePage::Controls{.shake = [this] { shake(); },
                                                            .batch = [this] { showBatchShake(); },
                                                            .stop = [this] { stopShake(); },
                                                            .exchange = [this] { showTab(Tab::Exchange); }});
    if (rewards) shakePage->showRewards(*rewards);
    updateButtons();
    // Only a shake still on its way keeps a single run going here: one revealed on a page left since has ended there.
    if (shakes.isSingle()) shakePage->showSending();
}

void ShakeLayer::shake() {
    const auto shakeOnce = [this] {
        shakes.shakeOnce();
        updateButtons();
    };
    if (getCurrentItemCount(SHAKE_CARD) > 0) return shakeOnce();

    const std::string price = goldAmount(shakePrice());
    const auto payAndShake = [shakeOnce] {
        if (!canAfford(shakePrice())) return;
        shakeOnce();
    };
    confirm(g_bShake, commonText("shake.label.noCard", g_items.at(SHAKE_CARD).itemName, price), payAndShake, yesOrNo());
}

void ShakeLayer::showBatchShake() {
    // As a child it closes with this screen.
    add<ShakeBatchPanel>([this](int count) {
        shakes.startBatch(count);
        updateButtons();
    });
}

void ShakeLayer::stopShake(std::function<void()> then) {
    const auto stop = [this, then] {
        afterStop = {};
        shakes.stop();
        updateButtons();
        if (then) then();
    };
    if (!g_bShakeStop.asks()) return stop();
    confirm(g_bShakeStop, commonText("shake.label.batching"), stop, yesOrNo([this] { afterStop = {}; }));
    stopQuestion = findOpen<InkAlertLayer>();
    afterStop = std::move(then);
}

void ShakeLayer::showShakeResult(ShakeOutcome result) {
    shakes.noteResult(result);
    if (result != ShakeOutcome::Granted) {
        showTip("shake.label.shakeFailed");
        return updateButtons();
    }
    if (!shakePage) {
        // Only a batch pauses between its shakes: a single shake ends with its answer.
        if (!shakes.isBatch()) return proceed();
        pause = after(PAUSE_SECONDS, [this] { proceed(); });
        return;
    }
    rewards = lastShakeReward.rewards;
    shakePage->reveal(lastShakeReward, [this] { proceed(); });
}

void ShakeLayer::proceed() {
    pause.cancel();
    shakes.proceed();
    updateButtons();
}

void ShakeLayer::updateButtons() {
    if (shakePage) shakePage->showRun(shakes);
    if (shakes.isBatch()) return;
    // The batch has ended by itself: the question whether to stop it would stop nothing, and what the player asked for
    // once it stopped, such as closing, happens now.
    auto* question = stopQuestion.get();
    if (!question) return;
    question->removeFromParent();
    // Unanswered, its box has not been ticked with a yes.
    g_bShakeStop.setAsks(true);
    if (auto then = std::exchange(afterStop, {})) then();
}

void ShakeLayer::updateCD() {
    g_shake_status[ACTIVITY_SHAKEREWARD].left_time = 0;
    close();
}

}  // namespace ink
