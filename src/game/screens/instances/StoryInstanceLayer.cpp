#include "game/screens/instances/StoryInstanceLayer.h"

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/cityWalk.h"
#include "game/formulas/instances.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/battle/InstancePassPopup.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/screens/instances/StoryOpponent.h"
#include "game/screens/instances/StrategyLayer.h"
#include "game/state/Activeness.h"
#include "game/state/AutoFindWay.h"
#include "game/state/InstanceStore.h"
#include "game/state/MapSettings.h"
#include "game/state/Purse.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Task.h"
#include "game/tables/xml_rulecfg.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/CheckBox.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/engine/Assets.h"

namespace ink {
namespace {

const Answer<StoryInstanceEntry> enters{
    [](const StoryInstanceEntry& entry) { StoryInstanceLayer::loadStoryInstance(entry.instanceId); }};

/// In map units a second.
constexpr double WALKING_SPEED = 300;
constexpr double FIGHTING_DISTANCE = 20;
/// From this level on, every fight can be skipped.
constexpr int SKIPPING_LEVEL = 21;
constexpr int GUIDE_STEP_FIRST_FIGHT = 202;

const GuidedScreen<StoryInstanceLayer> guided{"StoryInstanceLayer"};

void showStoryInstance(const StoryCopyConfig& copy) {
    runAppScene(
        [&copy](Scene& scene) {
            const Handle<StoryInstanceLayer> story = scene.add<StoryInstanceLayer>(copy);
            scene.add<HeroInfoLayer>();
            ActivitiesLayer::addTo(scene);
            scene.add<ExpandMenuLayer>([story] { story->expandMenuCallback(); });
            scene.add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [story] { story->backToCity(); })
                .at(SCREEN.width - 25, SCREEN.height - 25);
            scene.add<ChatMapLayer>();
        },
        FigureMap::FADE_SECONDS);
}

void leave() {
    send(Packet_C2S_LeaveSingleInstanceNtf{});
    GameInit::gameStart();
}

}  // namespace

void StoryInstanceLayer::loadStoryInstance(int instanceId) {
    const StoryCopyConfig* copy = g_copyConfig->story.find(instanceId);
    if (!copy) return;
    if (!checkStaminaIsNotEnough(copyStaminaCost(*copy))) return showStoryInstance(*copy);
    ink::confirm(
        runningScene(), commonText("battle.alert.lowerStamina"), [copy] { showStoryInstance(*copy); }, yesOrNo());
}

StoryInstanceLayer::StoryInstanceLayer(const StoryCopyConfig& copy) : copy(copy) {
    setTag(STORY_INSTANCE_LAYER_TAG);
    const CopyStage& stage = copy.level;
    send(Packet_C2S_EnterSingleInstanceNtf{.instance_id = copy.id});

    initBackgroungLayer(ground(), fmt::format("Map/{}.jpg", stage.filePath), "Map/1220009.jpg");
    destinationMarker = ground().add<DynamicActionSprite>("Effect/1320046", 0.1).anchored({0.5, 0.2}).visible(false);
    for (const CopyNpc& npc : stage.npc)
        opponents.push_back(ground().add<StoryOpponent>(npc, [this] { fightWithNPC(); }));
    const Point start{static_cast<double>(stage.road.x), static_cast<double>(stage.road.y)};
    addHero(AvatarInfo::ofLeadHero(), geometry.pointToMobile(start));
    addControls();
    openNextNPC();

    s2c_dispatch_all.listen<Packet_S2C_PassGateRewardNtf>(*this, [this](const auto&) { showPassReward(); });
    storyFought.connect(*this, [this] { showReport(*storyFightReport); });
    storyStrategiesArrived.connect(*this, [this] { queryStrategyResult(); });
}

void StoryInstanceLayer::queryStrategyResult() {
    // Nothing shows for an answer that this visit did not ask for or stopped waiting for, nor for the late answer to
    // an ask about another opponent.
    if (!strategyAskedFor || storyStrategiesOf != AskedOpponent{copy.id, strategyAskedFor->id}) return;
    StrategyLayer::show(std::exchange(strategyAskedFor, std::nullopt)->name, storyStrategies);
}

void StoryInstanceLayer::addControls() {
    addRowPlate(*this, {88, 24}, {3, 230});
    autoFight = add<CheckBox>(
                    commonText("battle.label.autoFight"), g_autoFightTip, [](bool on) { g_autoFightTip = on; }, 60)
                    .at(16, 218);
    add<TextButton>(commonText("boss.label.fightMethod"), [this] { queryStrategy(); }).at(38, 190);
}

void StoryInstanceLayer::onEnter() {
    playBackgroundMusic(fmt::format("Sound/{}.mp3", copy.sound));
    showSceneName(*this, copy.Name);
    NewGuideLayer::showCurrentStep(*this);
}

Claim StoryInstanceLayer::onTouchBegan(const Touch&) {
    fightsOnArrival = false;
    return Claim::Share;
}

void StoryInstanceLayer::onTouchEnded(const Touch& touch) {
    walkTo(ground().toLocal(touch.location));
}

void StoryInstanceLayer::walkTo(Point onGround) {
    MapAvatar* hero = ownAvatar();
    if (!hero) return;
    const Point source = geometry.pointToWeb(hero->position());
    const Point target = sceneAdjustPoint(geometry.pointToWeb(onGround), source);
    destinationMarker->at(geometry.pointToMobile(target)).visible(true);
    hero->turnDirect(source.x, target.x);
    hero->walkTo(destinationMarker->position(), (target - source).length() / WALKING_SPEED, [this] {
        destinationMarker->setVisible(false);
        if (std::exchange(fightsOnArrival, false)) startFight();
    });
}

Point StoryInstanceLayer::sceneAdjustPoint(Point aim, Point walker) const {
    const auto [x, y] =
        adjustPosition(copy.level.road.path, {aim.x, aim.y}, MapPoint{walker.x, walker.y}, RowSearch::ByHeight);
    return {x, y};
}

void StoryInstanceLayer::expandMenuCallback() {
    fightsOnArrival = false;
    destinationMarker->setVisible(false);
    if (MapAvatar* hero = ownAvatar()) hero->stand();
}

const CopyNpc& StoryInstanceLayer::currentNPC() const {
    return copy.level.npc.at(currentNPCIndex);
}

void StoryInstanceLayer::openNextNPC() {
    if (!opponents.contains(currentNPCIndex + 1)) return;
    mayFight = true;
    opponents.at(++currentNPCIndex)->dropIn([this] {
        if (g_autoFightTip) fightWithNPC();
    });
}

void StoryInstanceLayer::fightWithNPC() {
    const MapAvatar* hero = ownAvatar();
    if (!mayFight || !hero) return;
    const Point target = opponents.at(currentNPCIndex)->meetingPoint();
    // An approach ends at exactly that distance, give or take the rounding.
    fightsOnArrival = (target - hero->position()).length() > FIGHTING_DISTANCE + 0.01;
    if (fightsOnArrival) return walkTo(getMoveToDesPoint(hero->position(), target));
    startFight();
}

void StoryInstanceLayer::startFight() {
    // An approach that ends while the scene fades out for another, or lies under a pushed one, asks for nothing: its
    // replay would play over that scene.
    if (!isOnRunningScene()) return;
    NewGuideLayer::completeIfAt({GUIDE_STEP_FIRST_FIGHT});
    if (checkStaminaIsNotEnough(STORY_FIGHT_STAMINA)) return showTip("battle.label.needStamina2");
    if (losses >= g_rulecfg->module.copy.free_losecount) return offerPaidFight();
    fight(false);
}

void StoryInstanceLayer::offerPaidFight() {
    auto question = std::make_unique<Label>(std::vector<TextRun>{
        {commonText("battle.alert.battleFailedTip1"), Color::WHITE},
        {goldAmount(paidFightPrice()), {229, 215, 54}, true},
        {commonText("battle.alert.battleFailedTip2"), Color::WHITE},
    });
    question->wrapped(200, Align::Center);
    const auto payAndFight = [this] {
        if (!canAfford(paidFightPrice())) return;
        fight(true);
    };
    confirm(std::move(question), payAndFight, yesOrNo());
}

void StoryInstanceLayer::fight(bool isPaid) {
    const AskedOpponent opponent{copy.id, currentNPC().id};
    if (!requestStoryFight(opponent.instanceId, opponent.npcId, isPaid)) return;
    awaitsFight = true;
    // The answer to a fight of an earlier visit leaves the player waiting for this one's.
    waitUntil<Packet_S2C_SingleInstanceFightResult>([opponent] { return storyFightOf == opponent; });
}

void StoryInstanceLayer::showReport(ReportID report) {
    // The answer to a fight asked for again after a time-out, or to one of an earlier visit, is fought and booked but
    // not replayed: the opponent that it was for has been met already, or is not the one open now.
    if (!isOnRunningScene() || !awaitsFight || storyFightOf != AskedOpponent{copy.id, currentNPC().id}) return;
    awaitsFight = false;
    closeScreen<ChatLayer>();
    SingleBattleLayer::playReport({.id = report,
                                   .isGetReward = true,
                                   .isPass = completedInstance.contains(copy.id) || g_leadHero.level >= SKIPPING_LEVEL,
                                   .caller = Witness(*this),
                                   .winCallback = [this] { fightSuccessed(); },
                                   .failedCallback = [this] { fightFailed(); }});
}

void StoryInstanceLayer::fightSuccessed() {
    autoFight->setSelected(g_autoFightTip);
    mayFight = false;
    if (currentNPCIndex == 1) Activeness::finishTask(Deed::StoryInstance);
    opponents.at(currentNPCIndex)->vanish([this] {
        if (currentNPCIndex < opponents.size()) return openNextNPC();
        awaitsPassReward = true;
        showPassReward();
    });
}

void StoryInstanceLayer::fightFailed() {
    autoFight->setSelected(g_autoFightTip);
    ++losses;
}

void StoryInstanceLayer::queryStrategy() {
    if (opponents.empty()) return;
    expandMenuCallback();
    const CopyNpc& opponent = currentNPC();
    if (!askStoryStrategies(copy.id, opponent.id)) return;
    strategyAskedFor = opponent;
    const AskedOpponent asked{copy.id, opponent.id};
    // An answer that comes after the busy indicator gave up shows nothing: the player has gone on meanwhile.
    waitUntil<Packet_S2C_InstanceNpcGuideResult>([asked] { return storyStrategiesOf == asked; },
                                                 {.timeout = STRATEGY_TIMEOUT, .onTimeout = [story = Handle(this)] {
                                                      if (story) story->strategyAskedFor.reset();
                                                  }});
}

/// Once the last opponent is gone and the reward has arrived, whichever comes later.
void StoryInstanceLayer::showPassReward() {
    if (!awaitsPassReward || !passGateReward) return;
    awaitsPassReward = false;
    // On the scene, so that the bars do not cover it.
    InstancePassPopup::show(*parent(), *passGateReward, [story = Handle(this)] { story->passGate(); }).z(Z_WINDOW + 1);
    passGateReward.reset();
}

// Leaving, by the gate or the back button, moves a quest on only while its fight runs (`finishFightIfDone`): one that
// waits to be accepted or handed in, or that is no fight, would otherwise skip a step when its count happens to be met.
void StoryInstanceLayer::passGate() {
    updateCompleteInstance(copy.id);
    if (const TaskConfig* task = Task::currentTask(); task && g_autoFindWayInfo.isAutoFindTask) {
        const StoryCopyConfig* next = Task::queryTaskInstanceID();
        g_autoFindWayInfo.isAutoFindTask = next && next->id == task->target.trackmapid && Task::finishFightIfDone();
    }
    unLoadAllResource();
    leave();
}

void StoryInstanceLayer::backToCity() {
    if (currentNPCIndex <= 1) return giveUp();
    confirm(commonText("battle.alert.leaveStoryIns"), [this] { giveUp(); });
}

void StoryInstanceLayer::giveUp() {
    unLoadAllResource();
    leaveSingleInstance();
}

void StoryInstanceLayer::unLoadAllResource() const {
    // The opponents' sheets and the marker's are read again from the cache by the next scene that wants them; those
    // of the package stay. The model ids are the body models shown, which the table took on when it was read.
    for (const CopyNpc& npc : copy.level.npc) {
        const std::string sheet = "NPCBody/" + npc.modelID;
        if (isInCache(sheet + ".plist")) assets().forget(sheet);
    }
    if (isInCache("Effect/1320030.plist") && isInCache("Effect/1320030.pvr.ccz")) assets().forget("Effect/1320030");
}

void leaveSingleInstance() {
    initAutoFindWay();
    if (const TaskConfig* task = Task::currentTask(); task && haskillednum >= task->target.killnum) {
        Task::finishFightIfDone();
        g_autoFindWayInfo.isAutoFindTask = true;
    }
    leave();
}

const UnlistedScreen<StoryInstanceLayer> unlisted{"a scene of its own, entered from the story list"};

}  // namespace ink
