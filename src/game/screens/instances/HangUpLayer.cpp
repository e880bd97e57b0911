// The course of a hang-up: start, countdown, acceleration, stop, and resuming after a login.
#include "game/screens/instances/HangUpLayer.h"

#include <utility>

#include "game/formulas/instances.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/screens/instances/HangUpRunList.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/state/InstanceStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/Requests.h"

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
    // The report is taken once, even when its instance lies on another map: kept, it would send the stop again at
    // every later city or open-map scene, and resume on the instance's own map a hang-up that has been stopped.
    const auto state = std::exchange(loginHangUpResult, std::nullopt);
    if (!state) return;
    const StoryCopyConfig* copy = copyOfThisMap(state->instance_id);
    if (!copy) return send(Packet_C2S_StopHangUp{});
    scene.add<HangUpLayer>(*copy).resume(*state);
}

HangUpLayer::HangUpLayer(const StoryCopyConfig& copy) : HangUpForm("", true, USUAL_ROW_PLATE) {
    setTag(HANGUP_LAYER_TAG);
    addOrderForm();
    addHarvest();
    addHelp();
    setRunning(false);
    select(copy);
    followReplies();
}

void HangUpLayer::followReplies() {
    storyHangUpStarted.connect(*this, [this](HangUpStart result, const Asker& asker) {
        if (asker.stillOn(this)) hangUpResult(result);
    });
    storyHangUpRan.connect(*this, [this] { hangUpNtf(); });
    storyHangUpFinished.connect(*this, [this](HangUpAcceleration result, const Asker& asker, bool waitedFor) {
        if (asker.stillOn(this)) hangUpAccResult(result, waitedFor);
    });
    storyHangUpRunsCame.connect(*this, [this](const auto& runs) { hangUpDataNtf(runs); });
}

void HangUpLayer::hangUpDataNtf(const std::vector<HangUpRewardRound>& runs) {
    runList->append(runs);
}

void HangUpLayer::hangUp() {
    if (isHangUping) return stop();
    if (typedTimes() < 1) return refuseForStamina();
    // The runs asked for are those the box shows: a list of instances left open over it would still choose another
    // instance once the hang-up has locked the choice.
    order.closeChoices();
    totalTimes = typedTimes();
    requestHangUp(*this, hangUpInstance->id, totalTimes);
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
            awaitsAcceleration = false;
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

void HangUpLayer::hangUpNtf() {
    setHarvest(storyHangUp.money, storyHangUp.exp);
    // A run told once the screen has gone idle counts nothing down: the next start sets the runs and the time from its
    // own request.
    if (!isHangUping) return;
    --totalTimes;
    moveTotalTime(std::max(storyHangUp.restTime, 0));
}

void HangUpLayer::killAllCDTimes() {
    if (totalTimes <= 0) return;
    // The price is taken again at the answer: a run may have ended meanwhile.
    askToFinishAtOnce(accelerationPrice(totalTimes), [this] {
        if (!isHangUping) return;
        if (!canAfford(accelerationPrice(totalTimes))) return;
        awaitsAcceleration = true;
        accelerateHangUp(*this, ACCELERATION_TIMEOUT);
        waitFor<Packet_S2C_HangUpAccResult>({.timeout = ACCELERATION_TIMEOUT});
    });
}

void HangUpLayer::hangUpAccResult(HangUpAcceleration result, bool waitedFor) {
    if (!isHangUping || !std::exchange(awaitsAcceleration, false)) return;
    if (result == HangUpAcceleration::RESULT_OK) {
        setHarvest(storyHangUp.money, storyHangUp.exp);
        return stop();
    }
    // A refusal that comes once the wait gave up tells nothing: the hang-up goes on as the player was left to see it.
    if (!waitedFor) return;
    backToIdle();
    refuseForStamina();
}

void HangUpLayer::sendStop() {
    send(Packet_C2S_StopHangUp{});
}

void HangUpLayer::refuseForStamina() {
    showTip("battle.label.needStamina1");
    startButton->setEnabled(false);
}

void HangUpLayer::setHarvest(std::int64_t money, std::int64_t exp) {
    moneyLabel->setText(std::to_string(money));
    expLabel->setText(std::to_string(exp));
}

}  // namespace ink
