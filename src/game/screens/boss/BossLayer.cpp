#include "game/screens/boss/BossLayer.h"

#include <cmath>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/boss.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_s2c.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/boss/BossPanels.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/BossLadderChoices.h"
#include "game/state/Cooldowns.h"
#include "game/state/Purse.h"
#include "game/state/ReportRequest.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_boss.h"
#include "game/tables/xml_npc.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "platform/base/Lookup.h"

namespace ink {
namespace {

const Entrance toBossLadder{Destination::BossLadder, [] { BossLayer::enter(); }};
const Answer<BossLadderEntry> entersWaiting{[](const BossLadderEntry& entry) { BossLayer::enter(entry.patience); }};

}  // namespace

namespace {

constexpr double SCENE_FADE = 0.5;
constexpr double WAIT_SECONDS = 10;
constexpr int FIRST_PAGE = 6;
constexpr double ATTEMPT_PRICE = 50;
constexpr Color QUESTION{252, 233, 201};
constexpr Color LADDER_CYAN{0, 255, 255};
constexpr Size ROUND_BUTTON{46, 46};

const ReplyListener<Packet_S2C_BossVipReactive> reactivated{[](const Packet_S2C_BossVipReactive& reply) {
    // With leave given, the handler has sent the re-fight: the indicator waits for its result.
    if (reply.result == BossResult::Done && bossRequests.fight.isWaiting()) {
        waitFor<Packet_S2C_BossFightResult>({.timeout = WAIT_SECONDS});
    }
}};

/// The ladder's state that the player asked for opens a fresh ladder, also over an open one.
struct OpensOnArrival {
    OpensOnArrival() {
        bossLadderArrived.connect(Owner::forever(), [] { BossLayer::create(); });
    }
};
const OpensOnArrival opens;

}  // namespace

void BossLayer::enter(double patience) {
    if (askForBossLadder(patience)) waitFor<Packet_S2C_BossInfoResult>({.timeout = patience});
}

void BossLayer::create() {
    runAppScene([](Scene& scene) { scene.add<BossLayer>(); }, SCENE_FADE);
}

BossLayer::BossLayer() {
    setTag(BOSS_LAY_TAG);
    initBackgroungLayer(*this, "Map/1230003.jpg");
    bosses = add<BossList>([this](int bossId) { selectBoss(bossId); }).anchored(Anchor::Center).at(92, 180);
    add<Label>(commonText("boss.label.time"), 9, TEXT_PLAIN).at(92, 44).fitted(176);

    picture = add<DynamicSprite>().scaled(0.8).at(262, 196);
    bossName = add<Label>("", 12, TEXT_HEADING).at(262, 290).fitted(140);
    challenge = add<TextButton>(commonText("common.label.challenge"), [this] { challengeCallBack(); }).at(228, 96);
    refight = add<PictureButton>(buttonTrio("UI/ui_7_16"), Size{64, 24}, [this] { showTipLayer(TipType::Refight); })
                  .at(300, 96)
                  .withPicture("UI/140.png");
    lockedHint = add<Label>("", 9, Color::YELLOW).at(262, 96).fitted(150);

    attempts = add<Label>("", 10, LADDER_CYAN).at(340, 292).anchored(Anchor::Left).fitted(110);
    // Another attempt for the day is bought here, beside the count it raises.
    add<PictureButton>(buttonTrio("UI/ui_7_3"), Size{18, 18}, [this] {
        showTipLayer(TipType::BuyAttempt);
    }).at(462, 292);
    cooldownTitle = add<Label>(commonText("boss.label.cdTime"), 10, LADDER_CYAN).at(340, 270).anchored(Anchor::Left);
    cooldownTime = add<Label>("", 10, LADDER_CYAN).at(340, 252).anchored(Anchor::Left);
    clearCooldown = add<PictureButton>(buttonTrio("UI/ui_7_19"), Size{64, 24}, [this] {
                        showTipLayer(TipType::ClearCooldown);
                    }).at(430, 252);
    clearCooldown->captioned(commonText("boss.label.clearCD"), 9);
    firstKillArea = add<BossFirstKill>().anchored(Anchor::BottomLeft).at(326, 188);
    blessing = add<BossBlessPanel>().anchored(Anchor::BottomLeft).at(326, 132);

    const auto roundButton = [this](double x, std::string_view key, std::function<void()> onTap) {
        add<PictureButton>(buttonPair("UI/ui_7_8"), ROUND_BUTTON, std::move(onTap))
            .at(x, 26)
            .captioned(commonText(key), 8);
    };
    roundButton(228, "boss.menu.heroes", [] { BaseLayer::show(Page::GeneralInfo); });
    roundButton(280, "text.strengthen.label", [] { BaseLayer::show(Page::Strengthen); });
    roundButton(332, "common.text.innerforce", [] { BaseLayer::showInnerForce(); });
    roundButton(384, "boss.menu.xinfa", [] { XinfaLayer::addToRunningLayer(); });
    add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [this] { close(); }).at(455, 24);

    bossInfoChanged.connect(*this, [this] { showSelection(); });
    // A fight asked for on a ladder since left is booked, and this one shows its marks; its report plays nowhere.
    bossFightOver.connect(*this, [this](const BossFightOver& over) {
        if (over.fight.asker.stillOn(this)) fightOver();
    });
    // A new day asks again about the boss chosen, as a choice does, while the ladder is the scene shown.
    bossDayStarted.connect(*this, [this] {
        if (isRunning() && findAncestor<Scene>() == &runningScene()) refreshBossMsg();
    });
    bossBlessingArrived.connect(*this, [this](int bossId) { updateBlessInfo(bossId); });
    bossFirstKillArrived.connect(*this, [this](int bossId) { showFirstBlood(bossId); });
    cooldownClearAnswered.connect(*this, [this](int id, bool) {
        if (id == CD_BOSS_CHALLENGE) clearCooldown->setEnabled(true);
    });

    selectedBoss = bossInfo.currentMaxBossId <= FIRST_PAGE ? bossInfo.currentMaxBossId : 1;
    showSelection();
}

void BossLayer::onEnter() {
    ModalScreen::onEnter();
    // The requests of the first selection wait for the ladder's scene, which carries their busy indicator.
    refreshBossMsg();
    cooldownTick = everyFrame([this](double) { showCooldown(); });
    playBackgroundMusic("Sound/mizongshandong.mp3");
}

void BossLayer::onExit() {
    cooldownTick.cancel();
    send(Packet_C2S_ExitBossNtf{});
    ModalScreen::onExit();
}

void BossLayer::close() {
    GameInit::gameStart();
}

void BossLayer::selectBoss(int bossId) {
    selectedBoss = bossId;
    refreshBossMsg();
    runningScene().add<BossInfoPopup>(bossId);
}

void BossLayer::showSelection() {
    bosses->showMarks();
    bosses->choose(selectedBoss);
    const BossItem* item = bosses->item(selectedBoss);
    const bool locked = !item || item->isLocked();
    challenge->setEnabled(!locked && !item->isKilled());
    challenge->setVisible(!locked);
    refight->setVisible(selectedBoss < bossInfo.currentMaxBossId);
    lockedHint->setText("");
    if (locked) {
        const BossConfig* before = g_bossConfig->bossMsg.find(selectedBoss - 1);
        lockedHint->setText(joinWords({commonText("boss.label.needbeat"), before ? before->name : std::string(),
                                       commonText("boss.label.canChallenge")}));
    }
    const BossConfig* boss = g_bossConfig->bossMsg.find(selectedBoss);
    const NpcConfig* npc = boss ? g_npcList.find(boss->main_id) : nullptr;
    picture->show(boss ? boss->body_id : std::string());
    bossName->setText(boss ? boss->name + " LV." + std::to_string(npc ? npc->level : 0) : std::string());
    showAttempts();
    showCooldown();
}

void BossLayer::refreshBossMsg() {
    showSelection();
    // The last boss's blessing and first killer go at once: they must not stand beside another boss while its own are
    // asked for.
    blessing->setVisible(false);
    firstKillArea->show(nullptr);
    send(Packet_C2S_FirstBloodInfo{selectedBoss});
    send(Packet_C2S_QueryBossInfo{selectedBoss});
    waitFor<Packet_S2C_FirstBloodInfo>({.timeout = WAIT_SECONDS});
}

void BossLayer::showAttempts() {
    attempts->setText(joinWords({commonText("boss.label.todayTimes"), bossInfo.max_fight_times - bossInfo.cur_times}));
}

void BossLayer::showCooldown() {
    const int left = countBossCooldown();
    cooldownTitle->setVisible(left > 0);
    cooldownTime->setVisible(left > 0);
    clearCooldown->setVisible(left > 0);
    cooldownTime->setText(left > 0 ? dateFormate(left) : std::string());
}

void BossLayer::challengeCallBack() {
    if (countBossCooldown() > 0) return showTipLayer(TipType::ClearCooldown);
    if (bossInfo.cur_times >= bossInfo.max_fight_times) return showTip("battle.label.noChallengeTimes");
    if (challengeBoss(selectedBoss, Asker(*this))) waitFor<Packet_S2C_BossFightResult>({.timeout = WAIT_SECONDS});
}

void BossLayer::showTipLayer(TipType type) {
    const auto question = [](double cost, std::vector<TextRun> purpose) {
        std::vector<TextRun> runs{{commonText("common.alert.askCost"), QUESTION}, goldPrice(cost)};
        runs.insert(runs.end(), purpose.begin(), purpose.end());
        return runs;
    };
    const auto words = [](std::string_view key) { return TextRun{commonText(key), QUESTION}; };
    switch (type) {
        case TipType::BuyAttempt:
            return confirmPrice(
                *this, g_buyBossItemIdentify,
                question(ATTEMPT_PRICE, {{uncapitalized(commonText("common.label.buy")), QUESTION},
                                         {"1", Color::YELLOW},
                                         words("battle.label.hangUpRewardTitle1"),
                                         words("battle.alert.askBuyArenaTimes")}),
                // Only an answered question counts the gold: without it the purchase goes out, and the server judges.
                [this, asked = g_buyBossItemIdentify.asks()] {
                    if (asked && !canAfford(ATTEMPT_PRICE)) return;
                    if (buyBossAttempt(Asker(*this))) waitFor<Packet_S2C_BossAddAttackCost>({.timeout = WAIT_SECONDS});
                });
        case TipType::ClearCooldown:
            return confirmPrice(
                *this, g_removeCDItemIdentify,
                question(std::floor(bossClearCooldownPrice(countBossCooldown())), {words("common.alert.askCleanCD")}),
                [this] {
                    // The price follows the cooldown that is left when the player agrees.
                    const double cost = bossClearCooldownPrice(countBossCooldown());
                    if (!canAfford(cost)) return;
                    // Held back until the server answers, asked or not, so that a refused clear leaves it usable.
                    clearCooldown->setEnabled(false);
                    askCooldownClear(CD_BOSS_CHALLENGE, Asker(*this));
                    sendAndWait<Packet_S2C_ClearCDTimeResult>(
                        Packet_C2S_ClearCDTime{CD_BOSS_CHALLENGE, static_cast<std::uint32_t>(std::floor(cost))},
                        {.timeout = WAIT_SECONDS});
                });
        case TipType::Refight:
            // The question ends on the word for the boss: "BOSS" as it stands in the Chinese edition, the
            // Vietnamese one in its own words and with its mark.
            return confirmPrice(*this, g_acivateItemIdentify,
                                question(bossReactivePrice(bossInfo.vip_used),
                                         {words("boss.label.activate"), words("boss.label.activateBoss")}),
                                [this] {
                                    if (!canAfford(bossReactivePrice(bossInfo.vip_used))) return;
                                    if (askBossReactivation(selectedBoss, Asker(*this))) {
                                        waitFor<Packet_S2C_BossVipReactive>({.timeout = WAIT_SECONDS});
                                    }
                                });
    }
}

void BossLayer::fightOver() {
    showAttempts();
    showCooldown();
    if (bossInfo.cd_time > 0) clearCooldown->setEnabled(true);
    SingleBattleLayer::playReport(ReportRequest{.id = bossInfo.report_id});
    // The store has booked the fight by the boss that was sent; one answered late leaves the boss chosen since.
    refreshBossMsg();
}

void BossLayer::updateBlessInfo(int bossId) {
    const BossBlessing& got = bossBlessings[bossId];
    blessing->setVisible(false);
    const BossConfig* boss = g_bossConfig->bossMsg.find(bossId);
    if (got.has_got == BlessingReward::Held || bossId != selectedBoss || !boss || boss->specialrewards.empty()) {
        if (BossItem* item = bosses->item(bossId)) item->hideBlessingMark();
        return;
    }
    const ItemReward& reward = boss->specialrewards.front();
    blessing->show(reward.id, reward.quality, got.point);
}

void BossLayer::showFirstBlood(int bossId) {
    // The answer for a boss chosen before this one, come late, would show another boss's killer beside this one.
    if (bossId != selectedBoss) return;
    firstKillArea->show(findIn(bossFirstKills, bossId));
}

const ListedScreen<BossLayer> listed{[] { BossLayer::enter(); }};

}  // namespace ink
