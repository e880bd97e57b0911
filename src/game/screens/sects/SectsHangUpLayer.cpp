// The course of a sect hang-up: start, countdown, finishing at once, stop, and the one that ran while away.
#include "game/screens/sects/SectsHangUpLayer.h"

#include <utility>

#include "game/formulas/sects.h"
#include "game/protocol/Dispatch.h"
#include "game/screens/instances/HangUpRunList.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/Purse.h"
#include "game/state/SceneStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/SectStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double FINISH_TIMEOUT = 2;

HangUpRewardRound asRun(const SceneHangupReward& sweep) {
    return {.money = sweep.money, .exp = sweep.exp, .items = sweep.items};
}

}  // namespace

void SectsHangUpLayer::show(int sectId, int difficulty) {
    // Until the hang-up that ran while the player was away has been shown, every opening shows it, running: a new
    // one would only be refused while it goes on.
    if (g_isOfflineSect) return offineLineHangup();
    open(sectId, difficulty);
}

void SectsHangUpLayer::offineLineHangup() {
    if (!g_isOfflineSect || findOpen<SectsHangUpLayer>()) return;
    open(g_isOfflineSect->subscene_id, g_isOfflineSect->difficulty).resumeOffline();
}

SectsHangUpLayer& SectsHangUpLayer::open(int sectId, int difficulty) {
    // The hang-up works with the difficulty that its screen opens with, and its sweeps count by it, whether the
    // screen stays open or not.
    g_sectCurrentHard = difficulty;
    return openScreen<SectsHangUpLayer>(sectId);
}

const HangUpButtonArt SectsHangUpLayer::BUTTONS{
    .start = buttonTrio("UI/ui_7_19"), .exit = buttonTrio("UI/ui_7_14"), .max = buttonPair("UI/ui_7_24")};

SectsHangUpLayer::SectsHangUpLayer(int sectId) : HangUpForm("UI/074.png", false, "UI/ui_13_121.png", BUTTONS) {
    setTag(SECTS_HANG_LAYER_TAG);
    setCloseButtonArt(CloseButton::PANEL);
    addOrderForm();
    addHarvest();
    addHelp();
    setRunning(false);
    showHard();
    selectSect(sectId);
    followReplies();
}

void SectsHangUpLayer::followReplies() {
    // A start or a finish answered once the player has closed the screen and opened it again leaves the new one as
    // it stands: the request was not its own.
    sectHangUpStarted.connect(*this, [this](SceneHangUpStart result, const Asker& asker) {
        if (asker.stillOn(this)) hangUpResult(result, false);
    });
    sectHangUpFinished.connect(*this, [this](SceneResult result, const Asker& asker, bool waitedFor) {
        if (asker.stillOn(this)) hangUpAccResult(result, waitedFor);
    });
    sectHangUpSwept.connect(*this, [this](const auto& sweeps) { hangUpDataNtf(sweeps); });
}

void SectsHangUpLayer::resumeOffline() {
    const auto record = std::exchange(g_isOfflineSect, std::nullopt);
    if (!record) return;
    showOrdered(record->total_count);
    setTotalTime(std::max(0, record->left_count) * g_sectsConfig->batchTime);
    hangUpResult(SceneHangUpStart::Started, true);
}

void SectsHangUpLayer::hangUp() {
    if (isHangUping) return stop();
    const int sweeps = order.box->count();
    if (sweeps < 1) return refuseForKeys();
    if (getCurrentItemCount(SECT_KEY_ITEM) < sweeps * sectKeysPerRun(g_sectCurrentHard)) {
        return showTip("sects.label.keyNot");
    }
    // Nothing changes until the answer: a chooser left open stays open over a refusal, and closes as the hang-up runs.
    const int sect = g_sectSelection.hangUpSect;
    startSceneHangUp({SCENE_SECT_TRIALS, sect, sect, static_cast<std::int8_t>(g_sectCurrentHard), sweeps},
                     Asker(*this));
}

void SectsHangUpLayer::hangUpResult(SceneHangUpStart result, bool keepsList) {
    switch (result) {
        case SceneHangUpStart::Started:
            money = itemCount = 0;
            moneyLabel->setText("0");
            itemLabel->setText("");
            if (!keepsList) runList->clear();
            return setRunning(true);
        case SceneHangUpStart::KeysShort:
            setRunning(false);
            initData();
            return refuseForKeys();
        case SceneHangUpStart::AlreadyRunning: return showTip("battle.label.repeatHangUp");
    }
}

void SectsHangUpLayer::hangUpDataNtf(const std::vector<SceneHangupReward>& sweeps) {
    std::vector<HangUpRewardRound> runs;
    for (const SceneHangupReward& sweep : sweeps) {
        money += sweep.money;
        itemCount += static_cast<int>(sweep.items.size());
        runs.push_back(asRun(sweep));
        // A sweep that brings no item leaves the label as it was.
        if (sweep.items.empty()) continue;
        const ItemConfig* last = g_items.find(sweep.items.back().item_id);
        itemLabel->setText(fmt::format("{}*{}", last ? last->itemName : "", itemCount));
    }
    moneyLabel->setText(std::to_string(money));
    runList->append(runs);
}

void SectsHangUpLayer::killAllCDTimes() {
    if (timeLeft() <= 0) return;
    const double price = sectHangUpFinishPrice(timeLeft());
    askToFinishAtOnce(price, [this, price] {
        if (!isHangUping || !canAfford(price)) return;
        if (finishSceneHangUpAtOnce(SCENE_SECT_TRIALS, Asker(*this), FINISH_TIMEOUT)) {
            waitFor<Packet_S2C_Scene_Hangup_Acc>({.timeout = FINISH_TIMEOUT});
        }
    });
}

void SectsHangUpLayer::hangUpAccResult(SceneResult result, bool waitedFor) {
    // A hang-up stopped once the wait gave up has ended already, with its own stop.
    if (!isHangUping) return;
    if (result != SceneResult::RET_SCENE_OK) {
        // A refusal that comes once the wait gave up tells nothing: the hang-up goes on as the player was left to see
        // it.
        if (!waitedFor) return;
        setRunning(false);
        initData();
        return refuseForKeys();
    }
    stop();
}

void SectsHangUpLayer::sendStop() {
    stopSceneHangUp(SCENE_SECT_TRIALS);
}

void SectsHangUpLayer::refuseForKeys() {
    showTip("sects.label.keyNot");
    startButton->setEnabled(false);
}

const UnlistedScreen<SectsHangUpLayer> unlisted{"opened from the sect trials for the selected sect",
                                                [] { SectsHangUpLayer::show(1, SECT_NORMAL); }};

}  // namespace ink
