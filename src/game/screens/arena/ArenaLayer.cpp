#include "game/screens/arena/ArenaLayer.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/arena.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_s2c.h"
#include "game/screens/arena/ArenaExchangeLayer.h"
#include "game/screens/arena/ArenaLadder.h"
#include "game/screens/arena/ArenaReports.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/ArenaChoices.h"
#include "game/state/Asker.h"
#include "game/state/Cooldowns.h"
#include "game/state/Progress.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Vip.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

const Entrance toArena{Destination::Arena, ArenaLayer::enter};

constexpr Color CYAN{0, 255, 255};

constexpr const char* MUSIC = "Sound/shashoutang.mp3";
constexpr double SCENE_FADE = 0.5;
constexpr const char* BACKDROP = "Map/1230009.jpg";
constexpr int CLEAR_PRICE = 340;
constexpr int RED_FROM_SECONDS = 3600;
constexpr double BUTTON_PITCH = 58;
constexpr double BANNER_X = 62;

/// "Gained 60 prestige", in three colours.
void showPrestigeGain(int prestige) {
    InkTipLayer::sharedTip().showColorLabel({{commonText("common.label.getReward"), Color::YELLOW},
                                             {std::to_string(prestige), Color::GREEN},
                                             {uncapitalized(commonText("common.label.prestige")), Color::YELLOW}});
}

/// The scene from which the arena was entered. Its answer replaces that scene only while it still runs and the busy
/// sign holds the player there: a late one finds him gone on, to another scene, into a fight over this one or into a
/// window of it, and opens nothing there.
WaitingAsker askedFrom;

// The arena opens on the answer to its own request only; the tips of the reward go wherever the claim was made.
const int opensOnEntry = (arenaEntered.connect(Owner::forever(),
                                               [] {
                                                   if (std::exchange(askedFrom, {}).stillWaitsOn(runningScene()))
                                                       ArenaLayer::show();
                                               }),
                          0);

const Owner rewardTips;
const bool rewardTipsShown = [] {
    arenaChanged.connect(rewardTips, [](const ArenaEvent& event) {
        if (event.change == ArenaChange::RewardClaimed) {
            if (!event.succeeded) return;
            if (event.asker.stillOn(findOpen<RewardLayer>())) RewardLayer::afterReward(true);
            if (event.told) showPrestigeGain(event.prestige);
        }
        if (event.change == ArenaChange::RewardGranted) {
            InkTipLayer::sharedTip().showColorLabel(
                {{withPlainColon(commonText("battle.label.autoGetReward")), Color::YELLOW},
                 {std::to_string(event.prestige), Color::GREEN}});
        }
    });
    return true;
}();

}  // namespace

void ArenaLayer::enter() {
    askedFrom = WaitingAsker(runningScene(), REPLY_TIMEOUT);
    waitFor<Packet_S2C_LoginArenaResult>({.timeout = REPLY_TIMEOUT});
    enterArena();
}

void ArenaLayer::show() {
    if (!arenaState.info) return;
    resumeBackgroundMusic();
    runAppScene([](Scene& scene) { scene.add<ArenaLayer>(); }, SCENE_FADE);
}

void ArenaLayer::resumeBackgroundMusic() {
    playBackgroundMusic(MUSIC);
}

void ArenaLayer::playFight(ReportID report) {
    SingleBattleLayer::playReport({.id = report,
                                   .winCallback = ArenaLayer::resumeBackgroundMusic,
                                   .failedCallback = ArenaLayer::resumeBackgroundMusic});
}

ArenaLayer::ArenaLayer() {
    setTag(ARENA_LAYER_TAG);
    initBackgroungLayer(*this, BACKDROP);
    buildBanner();
    buildCounters();
    buildButtonRow();
    ladder = add<ArenaLadder>([this](const ArenaPKObject& card) { challenge(card); }).at(302, 268);
    reports = add<ArenaReports>().anchored(Anchor::BottomLeft).at(133, 64);
    ladder->show(arenaState.info->receiver_list);
    reports->show(*arenaState.info);

    rewardButton->setEnabled(g_leadHero.day_reward_state != 0);
    buyButton->setVisible(g_leadHero.vip_level >= 1);
    refreshUI();
    refreshCDState();
    showGold();

    arenaChanged.connect(*this, [this](const ArenaEvent& event) { changed(event); });
    roleValueChanged.connect(*this, [this](RoleValue value) {
        if (value == RoleValue::Prestige) refreshUI();
    });
    cooldownClearAnswered.connect(*this, [this](int id, bool cleared) {
        if (id == CD_ARENA_CHALLENGE) clearPKCDResult(cleared);
    });
}

void ArenaLayer::buildBanner() {
    addBacking(add().sized(120, 300).anchored(Anchor::Center).at(BANNER_X, 160), "UI/ui_13_237.png");
    add<Label>(g_leadHero.rolename, 11, TEXT_HEADING).fitted(110).at(BANNER_X, 296);
    title = add<DynamicSprite>("", Size{90, 22}).at(BANNER_X, 274);
    rankBar = add<PictureBar>("UI/091_1.png", "UI/091_2.png", Size{100, 8}).at(BANNER_X, 256);
    add<DynamicSprite>(fmt::format("HeroHeads/{}.png", roleHeadPicture(g_leadHero.hero_id)), Size{40, 40})
        .sized(46, 46)
        .at(BANNER_X, 220);

    const auto value = [this](const char* caption, double y) -> Handle<Label> {
        add<DynamicSprite>(caption, Size{44, 16}).at(BANNER_X - 28, y);
        return add<Label>("", 11, Color::YELLOW).anchored(Anchor::Left).at(BANNER_X + 2, y).fitted(60);
    };
    winCount = value("UI/095.png", 182);
    ranking = value("UI/094.png", 162);
    prestige = value("UI/093.png", 142);

    add<PictureButton>(buttonPair("UI/ui_7_16"), Size{58, 24}, [] { ArenaExchangeLayer::show(); })
        .withPicture("UI/669.png")
        .at(BANNER_X - 30, 112);
    rewardButton = add<PictureButton>(buttonTrio("UI/ui_7_16"), Size{58, 24}, [this] { offerReward(); })
                       .at(BANNER_X + 30, 112)
                       .withPicture("UI/090.png");
}

void ArenaLayer::buildCounters() {
    add<Label>(commonText("battle.label.arenaTimes"), 10).anchored(Anchor::Left).fitted(70).at(150, 214);
    challenges = add<Label>("", 10, Color::GREEN).anchored(Anchor::Left).at(222, 214);
    buyButton = add<TextButton>(
                    commonText("common.label.buy"), [this] { buyChallengeTimes(); }, Size{44, 20})
                    .at(282, 214);

    cooldownCaption = add<Label>(commonText("battle.label.arenaCD"), 10).anchored(Anchor::Left).at(318, 214).fitted(70);
    cooldown = add<CountdownLabel>(Countdown{}, 10).anchored(Anchor::Left).at(390, 214);
    cooldown->worded([this](int left) {
        cooldown->setColor(left >= RED_FROM_SECONDS ? Color::RED : CYAN);
        return dateFormate(left);
    });
    cooldown->whenOver([this] { refreshCDState(); });
    clearButton = add<TextButton>(
                      commonText("arena.label.clearCD"), [this] { killPKCDTime(); }, Size{40, 20})
                      .at(455, 214);
}

void ArenaLayer::buildButtonRow() {
    gold = add<Label>("", 10, Color::YELLOW).anchored(Anchor::Left).at(12, 22);
    const std::vector<std::pair<const char*, std::function<void()>>> buttons{
        {"common.text.general", [] { BaseLayer::show(Page::GeneralInfo); }},
        {functionIsOpen(GameFunction::Equip) ? "text.strengthen.label" : nullptr,
         [] { BaseLayer::show(Page::Strengthen); }},
        {functionIsOpen(GameFunction::InnerForce) ? "common.text.innerforce" : nullptr,
         [] { BaseLayer::showInnerForce(); }},
        {functionIsOpen(GameFunction::HeartMethod) ? "arena.label.heartMethods" : nullptr,
         [] { XinfaLayer::addToRunningLayer(); }},
    };
    double x = 200;
    for (const auto& [key, open] : buttons) {
        if (!key) continue;
        add<TextButton>(commonText(key), open, Size{54, 24}).at(x, 22);
        x += BUTTON_PITCH;
    }
    add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [this] { close(); }).at(455, 24);
}

void ArenaLayer::onExit() {
    cooldown->restart({});
    ModalScreen::onExit();
}

void ArenaLayer::refreshUI() {
    const ArenaInfo& info = *arenaState.info;
    winCount->setText(std::to_string(info.win_count));
    ranking->setText(std::to_string(info.ranking));
    prestige->setText(std::to_string(g_leadHero.prestige));
    challenges->setText(fmt::format("{}/{}", info.pk_count, info.max_pk_count));
    title->show(fmt::format("UI/092_{}.png", arenaTitleNumber(info.win_count)));
    rankBar->setFraction(arenaRankLevel(info.ranking) / 5.0);
}

void ArenaLayer::refreshCDState() {
    const auto entry = allCDTime.find(CD_ARENA_CHALLENGE);
    const bool running = entry != allCDTime.end() && CDTime(entry->second.cd_sec, entry->second.timeStamp) > 0;
    if (running) cooldown->restart({entry->second.cd_sec, entry->second.timeStamp});
    cooldownCaption->setVisible(running);
    cooldown->setVisible(running);
    clearButton->setVisible(running);
}

void ArenaLayer::showGold() {
    gold->setText(joinWords({commonText("common.label.gold"), " ", formatWhole(g_leadHero.golds)}));
}

void ArenaLayer::changed(const ArenaEvent& event) {
    switch (event.change) {
        case ArenaChange::Challenged: {
            // Only the arena that challenged tells the outcome and plays the fight; one entered since only draws
            // what the answer booked.
            const bool asked = event.asker.stillOn(this);
            if (!event.succeeded) {
                if (!asked) return;
                if (event.refusal == ArenaPKResult::CoolingDown) showTip("battle.label.arenaCDing");
                if (event.refusal == ArenaPKResult::CannotChallenge) showTip("RACE_9");
                return;
            }
            // The server has fought the challenge and paid its prestige, won or lost, with this answer: the gain is
            // told as the playback begins, and is already in the prestige on show behind it.
            if (asked) showPrestigeGain(event.prestige);
            reports->addOwnFight(arenaState.info->report_list.back());
            if (event.newLadder) ladder->show(arenaState.info->receiver_list);
            refreshUI();
            refreshCDState();
            if (asked) playFight(event.report);
            return;
        }
        case ArenaChange::Defended:
            reports->addOwnFight(arenaState.info->report_list.back());
            if (event.newLadder) ladder->show(arenaState.info->receiver_list);
            refreshUI();
            return;
        case ArenaChange::Bought:
            refreshUI();
            // An arena entered since the purchase was sent has its own button, and tells nothing of it.
            if (!event.asker.stillOn(this)) return showGold();
            showTip(event.succeeded ? "common.label.buySuccessed" : "common.label.buyFailed");
            buyButton->setEnabled(true);
            if (event.succeeded) gold->run(createRefreshBenifitAction([this] { showGold(); }));
            return;
        case ArenaChange::RewardClaimed:
            if (event.succeeded) rewardButton->setEnabled(false);
            refreshUI();
            return;
        case ArenaChange::RewardAnnounced: rewardButton->setEnabled(true); return;
        case ArenaChange::RewardGranted: refreshUI(); return;
        case ArenaChange::Opened:
        case ArenaChange::CountsLeft:
        case ArenaChange::Exchanged: return;
    }
}

void ArenaLayer::challenge(const ArenaPKObject& card) {
    const ArenaInfo& info = *arenaState.info;
    if (card.target_id == g_leadHero.roleid) return showTip("RACE_9");
    if (info.pk_count >= info.max_pk_count) return showTip("battle.label.notEnoughArenaTimes");
    // The answer to a challenge whose wait gave up before this one was sent leaves the player waiting for this one's.
    waitUntil<Packet_S2C_ArenaPKResult>([] { return !awaitsArenaChallenge(); });
    challengeArena(card.ranking, Asker(*this));
}

void ArenaLayer::buyChallengeTimes() {
    const int bought = boughtArenaChallenges();
    if (vipPrivilege(VipPrivilege::ArenaBuys) <= bought) return showTip("common.label.vipBuyTimesFailed");
    const int cost = calcArenaBuyCost(bought + 1, g_goldconfig.at(ARENA_BUY_PRICE));
    if (!canAfford(cost)) return;

    const std::vector<TextRun> question{
        {commonText("common.alert.askCost"), Color::WHITE},
        goldPrice(cost),
        {uncapitalized(commonText("common.label.buy")), Color::WHITE},
        {joinWords({"1", commonText("battle.label.hangUpRewardTitle1")}), Color::GREEN},
        {commonText("battle.alert.askBuyArenaTimes"), Color::WHITE},
    };
    confirmPrice(*this, g_buyArenaTimesTip, question, [this] {
        if (buyArenaChallenge(Asker(*this))) buyButton->setEnabled(false);
    });
}

void ArenaLayer::killPKCDTime() {
    const int left = cooldownLeft(CD_ARENA_CHALLENGE);
    if (left <= 0) return;
    const int cost = calcArenaCDTimeToGold(left, g_goldconfig.at(CLEAR_PRICE));
    const std::string question =
        joinWords({commonText("common.alert.askCost"), goldAmount(cost), commonText("common.alert.askCleanCD")});
    const auto clear = [cost, asker = Asker(*this)] {
        if (!canAfford(cost)) return;
        askCooldownClear(CD_ARENA_CHALLENGE, asker);
        sendAndWait<Packet_S2C_ClearCDTimeResult>(
            Packet_C2S_ClearCDTime{.cd_id = CD_ARENA_CHALLENGE, .gold = static_cast<std::uint32_t>(cost)});
    };
    confirm(g_killArenaPKCDTip, question, clear, yesOrAskAgain(g_killArenaPKCDTip));
}

void ArenaLayer::clearPKCDResult(bool cleared) {
    if (!cleared) return;
    cooldown->restart({});
    refreshCDState();
    gold->run(createRefreshBenifitAction([this] { showGold(); }));
}

void ArenaLayer::offerReward() {
    // The popup claims, but it is made with its claim.
    auto popup = std::make_shared<Asker>();
    *popup = Asker(RewardLayer::show(RewardBundle{.prestige = g_leadHero.day_reward_prestige}, [popup] {
        // A claim sent again after the wait for the last one gave up is answered after it: the indicator waits for
        // the answer to the claim sent last, not for the first of the two.
        waitUntil<Packet_S2C_ReceiveRankingRewardResult>([] { return !arenaState.rewardClaim.isWaiting(); });
        claimArenaReward(*popup);
    }));
}

void ArenaLayer::close() {
    cooldown->restart({});
    GameInit::gameStart();
}

const UnlistedScreen<ArenaLayer> unlisted{"a scene of its own, opened by the server's answer",
                                          [] { ArenaLayer::enter(); }};

}  // namespace ink
