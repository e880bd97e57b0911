// The course of a hang-up: start, countdown, acceleration, stop, and resuming after a login.
#include "game/screens/instances/HangUpLayer.h"

#include <utility>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/instances.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/screens/instances/HangUpRunList.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/state/InstanceChoices.h"
#include "game/state/InstanceStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

constexpr double ACCELERATION_TIMEOUT = 2;

const StoryCopyConfig* copyOfThisMap(int instanceId) {
    const StoryCopyConfig* copy = g_copyConfig->story.find(instanceId);
    return copy && copy->mapid == g_leadHero.map_id ? copy : nullptr;
}

}  // namespace

void HangUpLayer::show(int instanceId) {
    if (const StoryCopyConfig* copy = copyOfThisMap(instanceId)) openScreen<HangUpLayer>(*copy);
}

void HangUpLayer::checkIsHaveLastHangUp(Scene& scene) {
    const auto state = std::exchange(loginHangUpResult, std::nullopt);
    if (!state) return;
    const StoryCopyConfig* copy = copyOfThisMap(state->instance_id);
    if (!copy) return send(Packet_C2S_StopHangUp{});
    scene.add<HangUpLayer>(*copy).resume(*state);
}

HangUpLayer::HangUpLayer(const StoryCopyConfig& copy) : BaseDialog("") {
    setZOrder(Z_POPUP);
    setTitle(commonText("battle.label.hangUpInstance"));
    const HangUpFrame frame = addHangUpFrame(
        panel(), true, USUAL_ROW_PLATE, [this] { hangUp(); }, [this] { close(); });
    status = frame.status;
    runList = frame.runList;
    startButton = frame.startButton;
    addOrderForm();
    addHarvest();
    addHelp();
    setRunning(false);
    select(copy);
    followReplies();
}

void HangUpLayer::followReplies() {
    s2c_dispatch_all.listen<Packet_S2C_HangUpResult>(*this, [this](const auto& reply) { hangUpResult(reply.result); });
    s2c_dispatch_all.listen<Packet_S2C_HangUpNtf>(*this, [this](const auto& notice) { hangUpNtf(notice); });
    s2c_dispatch_all.listen<Packet_S2C_HangUpAccResult>(*this, [this](const auto& reply) { hangUpAccResult(reply); });
    s2c_dispatch_all.listen<Packet_S2C_HangUpDataNtf>(*this, [this](const auto& page) { hangUpDataNtf(page.reward); });
}

void HangUpLayer::hangUpDataNtf(const std::vector<HangUpRewardRound>& runs) {
    runList->append(runs);
}

void HangUpLayer::close() {
    if (!isHangUping) return removeFromParent();
    const auto stopAndClose = [this] {
        removeFromParent();
        send(Packet_C2S_StopHangUp{});
    };
    confirm(commonText("battle.label.stopHangUpTip"), stopAndClose, yesOrNo());
}

void HangUpLayer::hangUp() {
    if (isHangUping) return stop();
    if (typedTimes() < 1) return refuseForStamina();
    order.closeChoices();
    totalTimes = typedTimes();
    hungUpInstance = hangUpInstance->id;
    send(Packet_C2S_ReqHangUp{.instance_id = hangUpInstance->id, .count = static_cast<std::int16_t>(totalTimes)});
}

void HangUpLayer::resume(const HangUpLoginState& state) {
    setTimes(std::clamp<int>(state.hang_count, 0, std::numeric_limits<std::int16_t>::max()));
    setTotalTime(std::max(state.rest_time, 0));
    setHarvest(state.money, state.exp);
    runList->append(loginHangUpData);
    if (state.rest_time <= 0) return send(Packet_C2S_StopHangUp{});

    // The server does not say how many runs are left, and the acceleration needs a price.
    totalTimes = (state.rest_time - 1) / SECONDS_PER_HANG_UP_RUN + 1;
    hungUpInstance = state.instance_id;
    setRunning(true);
}

void HangUpLayer::hangUpResult(HangUpStart result) {
    switch (result) {
        case HangUpStart::Started:
            setHarvest(0, 0);
            runList->clear();
            return setRunning(true);
        case HangUpStart::NoStamina:
            setRunning(false);
            initData();
            return refuseForStamina();
        case HangUpStart::AlreadyRunning: return showTip("battle.label.repeatHangUp");
    }
}

void HangUpLayer::hangUpNtf(const Packet_S2C_HangUpNtf& notice) {
    setHarvest(notice.money, notice.exp);
    if (!isHangUping) return;
    --totalTimes;
    totalTime = std::max(notice.rest_time, 0);
}

void HangUpLayer::refreshDate() {
    setTotalTime(totalTime - 1);
    if (totalTime < 0) stop();
}

void HangUpLayer::killAllCDTimes() {
    if (totalTimes <= 0) return;
    const auto accelerate = [this] {
        if (!isHangUping) return;
        if (!canAfford(accelerationPrice(totalTimes))) return;
        sendAndWait<Packet_S2C_HangUpAccResult>(Packet_C2S_HangUpAcc{}, {.timeout = ACCELERATION_TIMEOUT});
    };
    const std::string question =
        joinWords({commonText("common.alert.askCost"), goldAmount(accelerationPrice(totalTimes)),
                   commonText("common.alert.askCleanCD")});
    confirm(g_hangUpCleanCDTip, question, accelerate, yesOrAskAgain(g_hangUpCleanCDTip));
}

void HangUpLayer::hangUpAccResult(const Packet_S2C_HangUpAccResult& reply) {
    if (reply.result != HangUpAcceleration::Done) {
        backToIdle();
        return refuseForStamina();
    }
    setHarvest(harvestMoney + reply.money, harvestExp + reply.exp);
    stop();
}

void HangUpLayer::setRunning(bool running) {
    isHangUping = running;
    order.closeChoices();
    startButton->caption().setText(commonText(running ? "common.label.stop" : "common.label.start"));
    order.setEnabled(!running);
    chooseButton->setEnabled(!running);
    accelerateButton->setVisible(running);

    ticker.stop();
    if (running) ticker.start(*this, *status, [this] { refreshDate(); });
}

void HangUpLayer::backToIdle() {
    setRunning(false);
    totalTimes = 0;
    status->setText(commonText("battle.label.hangUpEnd"));
    initData();
}

void HangUpLayer::stop() {
    backToIdle();
    send(Packet_C2S_StopHangUp{});
}

void HangUpLayer::refuseForStamina() {
    showTip("battle.label.needStamina1");
    startButton->setEnabled(false);
}

void HangUpLayer::setTotalTime(int seconds) {
    totalTime = seconds;
    expectedTime->setText(dateFormate(seconds));
}

void HangUpLayer::setHarvest(std::int64_t money, std::int64_t exp) {
    harvestMoney = money;
    harvestExp = exp;
    moneyLabel->setText(std::to_string(money));
    expLabel->setText(std::to_string(exp));
}

}  // namespace ink
