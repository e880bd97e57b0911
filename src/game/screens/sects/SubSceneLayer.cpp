#include "game/screens/sects/SubSceneLayer.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_s2c_sects.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/instances/StoryInstanceLayer.h"
#include "game/screens/instances/StoryOpponent.h"
#include "game/screens/map/BackToCity.h"
#include "game/screens/sects/SectsPassLayer.h"
#include "game/state/Activeness.h"
#include "game/state/MapSettings.h"
#include "game/state/RewardBundle.h"
#include "game/state/SceneStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/SectStore.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "platform/engine/Assets.h"

namespace ink {
namespace {

constexpr Point REWARD_BOX{285, 138};
constexpr Size REWARD_BOX_SIZE{77.5, 52.5};
/// A guardian's box stands higher and further left on its point than a story instance's opponent, so that its feet
/// come to the spot where the lead fights it, with its name a size smaller.
constexpr OpponentLook GUARDIAN_LOOK{.nameSize = 8,
                                     .anchor = {0.2, 0.6},
                                     .fitsVisiblePart = true,
                                     .standInAnchor = {0.5, 0.115},
                                     .firstNameHeight = 70,
                                     .vanishAt = Point{40, 39}};

void showStoryInstance(const SectConfig& sect, const SectFloor& floor) {
    runAppScene(
        [&sect, &floor](Scene& scene) {
            const Handle<SubSceneLayer> layer = scene.add<SubSceneLayer>(sect, floor);
            scene.add<HeroInfoLayer>();
            ActivitiesLayer::addTo(scene);
            scene.add<ExpandMenuLayer>([layer] { layer->expandMenuCallback(); });
            createBackToCityMenu(scene, [layer] { layer->backToCity(); });
            scene.add<ChatMapLayer>();
        },
        FigureMap::FADE_SECONDS);
}

/// The answers to an entry: a floor opens, or a tip tells why not. The pass reward, once taken, leads back. An answer
/// that comes once the player gave up waiting opens no floor and tells nothing over the screen he stayed on: the run's
/// keys are paid at its first entry, so that he enters again at no cost.
const Owner opener;
const bool openerListens = [] {
    subsceneEntered.connect(
        opener, [](const Packet_S2C_Subscene_Enter& reply, const Packet_C2S_Subscene_Enter& sent, bool waitedFor) {
            if (sent.scene_id != SCENE_SECT_TRIALS || !waitedFor) return;
            if (!(findOpen<SectsPassLayer>() || findOpen<SubSceneLayer>())) return;
            switch (reply.result) {
                case SceneResult::RET_SCENE_OK:
                    return SubSceneLayer::loadStoryInstance(g_sectSelection.currentSelectedIndex,
                                                            g_sectSelection.currentFloorId);
                case SceneResult::RET_SCENE_KEY_NOT_ENOUGH: return showTip("sects.label.keyNot");
                case SceneResult::RET_SCENE_STAMINA_NOT_ENOUGH: return showTip("battle.label.staminaTip");
                case SceneResult::RET_SCENE_LEVEL_LOW: return showTip("sects.label.levelNotEnough");
                case SceneResult::RET_SCENE_PREV_NOT_PASS: return showTip("SECTS_9");
                default: return;
            }
        });
    // Taken once the player gave up waiting, the reward leads nowhere from the floor he stayed on: only its box goes,
    // and its popup stays for him to close.
    sectPassRewardTaken.connect(opener, [](bool waitedFor) {
        SubSceneLayer* floor = findOpen<SubSceneLayer>();
        if (!floor) return;
        if (!waitedFor) {
            if (Button* box = floor->rewardBox()) box->removeFromParent();
            return;
        }
        RewardLayer::afterReward(true);
        SectsPassLayer::show();
    });
    return true;
}();

}  // namespace

void SubSceneLayer::loadStoryInstance(int sectId, int floorId) {
    const SectConfig* sect = g_sectsConfig->list.find(sectId);
    const SectFloor* floor = sect ? sect->scene.find(floorId) : nullptr;
    if (floor) showStoryInstance(*sect, *floor);
}

SubSceneLayer::SubSceneLayer(const SectConfig& sect, const SectFloor& floor)
    : sect(sect),
      floor(floor),
      difficulty(g_sectSelection.currentDiffculty),
      npcs(sectFloorNpcs(sect.id, floor.id, difficulty)) {
    setTag(SUBSCENE_LAYER_TAG);
    // The map stays quiet from the trials screen on, until the next map scene listens again.
    muteMapTraffic(*this);
    const int recordFloor = SectProgress::getCurrentFloorId();
    if (recordFloor == floor.id) currentNPCIndex = SectProgress::getCurrentNpcIndex();
    if (recordFloor < floor.id) currentNPCIndex = 0;

    initBackgroungLayer(ground(), fmt::format("Map/{}.jpg", floor.background), "Map/1220009.jpg");
    for (const SectNpc* npc : npcs) {
        const Point onMap{static_cast<double>(npc->x), static_cast<double>(npc->y)};
        opponents.emplace_back(ground().add<StoryOpponent>(
            npc->name, fmt::format("NPCBody/{}", npc->bodyModel()), onMap, [this] { fightWithNPC(); }, GUARDIAN_LOOK));
    }
    const Point start{static_cast<double>(floor.road.x), static_cast<double>(floor.road.y)};
    addHero(AvatarInfo::ofLeadHero(), geometry.pointToMobile(start));
    openNextNPC();
    addTransitPoints();
    destinationMarker = ground().add<DynamicActionSprite>("Effect/1320046", 0.1).anchored({0.5, 0.2}).visible(false);

    // A move to another floor that the server refuses, or grants once the player gave up waiting, leaves the player
    // here, free to walk and to try the point again: a point tapped from where the figure stood had taken the floor's
    // touches and its own button away.
    subsceneEntered.connect(
        *this, [this](const Packet_S2C_Subscene_Enter& reply, const Packet_C2S_Subscene_Enter& sent, bool waitedFor) {
            if (sent.scene_id != SCENE_SECT_TRIALS) return;
            if (waitedFor && reply.result == SceneResult::RET_SCENE_OK) return;
            setTouchEnabled(true);
            for (auto& [toFloor, point] : transitPoints) point->setEnabled(true);
        });
    sectFightAnswered.connect(*this, [this](const auto& reply, int npcId) { showReport(reply, npcId); });
    sectsProgressChanged.connect(*this, [this] { fightOver(); });
}

void SubSceneLayer::onEnter() {
    FigureMap::onEnter();
    playBackgroundMusic(fmt::format("Sound/{}.mp3", floor.sound));
    showSceneName(*this, floor.name, {255, 255, 45});
}

StoryOpponent* SubSceneLayer::opponent(int position) const {
    if (position < 1 || position > std::ssize(opponents)) return nullptr;
    return opponents[static_cast<std::size_t>(position - 1)].get();
}

Button* SubSceneLayer::transitPoint(int toFloor) const {
    const auto found = transitPoints.find(toFloor);
    return found == transitPoints.end() ? nullptr : found->second.get();
}

void SubSceneLayer::addTransitPoints() {
    const int recordFloor = SectProgress::getCurrentFloorId();
    for (const FloorPortal& portal : floor.entry) {
        const Point onMap{static_cast<double>(portal.x), static_cast<double>(portal.y)};
        auto& point = ground().add<Button>(Size{50, 24}, [this, to = portal.floor] { tapTransitPoint(to); });
        point.at(geometry.pointToMobile(onMap));
        point.add<DynamicActionSprite>("Effect/1320048", 0.1).at(25, 12);
        const bool shown = portal.floor <= recordFloor || floor.id > portal.floor ||
                           (SectProgress::isTaskPass() && floor.id <= recordFloor);
        point.setVisible(shown);
        transitPoints[portal.floor] = point;
    }
}

void SubSceneLayer::openNextNPC() {
    if (!currentNPCIndex) return;
    // The count goes on past the last guardian, so that a floor found cleared is left without a question.
    currentNPCIndex = *currentNPCIndex + 1;
    StoryOpponent* next = opponent(*currentNPCIndex);
    if (!next) return;
    next->dropIn([this] {
        if (g_autoFightTip) fightWithNPC();
    });
}

void SubSceneLayer::fightWithNPC() {
    const MapAvatar* hero = ownAvatar();
    StoryOpponent* target = currentNPCIndex ? opponent(*currentNPCIndex) : nullptr;
    if (!isAllowFight || !hero || !target) return;
    constexpr double FIGHTING_DISTANCE = 20;
    const Point spot = target->meetingPoint();
    // An approach ends at exactly that distance, give or take the rounding.
    isTouchOnNPC = (spot - hero->position()).length() > FIGHTING_DISTANCE + 0.01;
    if (isTouchOnNPC) return walkTo(getMoveToDesPoint(hero->position(), spot));
    startFight();
}

void SubSceneLayer::startFight() {
    if (isAskingToLeave) {
        fightsAfterAnswer = true;
        return;
    }
    if (!isOnRunningScene() || !currentNPCIndex) return;
    const int position = *currentNPCIndex;
    if (position < 1 || position > std::ssize(npcs)) return;
    const int npcId = npcs[static_cast<std::size_t>(position - 1)]->id;
    if (fightSceneNpc({SCENE_SECT_TRIALS, npcId}))
        waitFor<Packet_S2C_Scene_PK_Npc>({.look = ProgressHUD::Look::Hidden});
}

void SubSceneLayer::showReport(const Packet_S2C_Scene_PK_Npc& reply, int npcId) {
    if (reply.result != SceneResult::RET_SCENE_OK) return;
    // A late answer to a fight asked for on a floor since left is not this floor's; the progress it brings comes all
    // the same, as its reply handler asks for it.
    const int position = currentNPCIndex.value_or(0);
    if (position < 1 || position > std::ssize(npcs) || npcs[static_cast<std::size_t>(position - 1)]->id != npcId) {
        return;
    }
    heldReport = reply.report_id;
    // The handler has asked for the progress after the fight, whose answer plays the report.
    waitFor<Packet_S2C_Sects_Query>();
}

void SubSceneLayer::fightOver() {
    if (!heldReport || !isOnRunningScene()) return;
    closeScreen<ChatLayer>();
    SingleBattleLayer::playReport({.id = *std::exchange(heldReport, std::nullopt),
                                   .caller = Witness(*this),
                                   .winCallback = [this] { fightSuccessed(); },
                                   .failedCallback = [] {}});
}

void SubSceneLayer::fightSuccessed() {
    StoryOpponent* beaten = currentNPCIndex ? opponent(*currentNPCIndex) : nullptr;
    if (!beaten) return;
    isAllowFight = false;
    Activeness::finishTask(Deed::SectTrial);
    beaten->vanish([this] {
        isAllowFight = true;
        if (*currentNPCIndex < std::ssize(npcs)) openNextNPC();
        if (SectProgress::isAllFloorPass()) {
            if (SectProgress::isRewardHave()) {
                showRewardBox();
            } else {
                SectsPassLayer::show();
            }
        }
        if (SectProgress::isTaskPass()) {
            if (Button* next = transitPoint(g_sectSelection.currentFloorId + 1)) next->setVisible(true);
        }
    });
}

void SubSceneLayer::showRewardBox() {
    if (rewardBoxButton) rewardBoxButton->removeFromParent();
    auto& box = add<PictureButton>(ButtonArt{"Effect/1320082_1_0001.png", "Effect/1320082_1_0003.png"}, REWARD_BOX_SIZE,
                                   [this] { claimReward(); });
    rewardBoxButton = box.at(REWARD_BOX);
}

void SubSceneLayer::claimReward() {
    const SectReward* reward = sect.rewards.find(difficulty);
    if (!reward) return;
    RewardBundle bundle{.money = reward->money};
    for (const ItemReward& item : reward->items) bundle.item.push_back(item);
    RewardLayer::show(bundle, [this] {
        if (claimScenePassReward({SCENE_SECT_TRIALS, sect.id, static_cast<std::int8_t>(difficulty)})) {
            waitFor<Packet_S2C_Scene_Get_PassReward>();
        }
    });
}

void SubSceneLayer::backToCity() {
    const int count = static_cast<int>(npcs.size());
    if (!currentNPCIndex || *currentNPCIndex <= 1 || *currentNPCIndex > count) return leave();
    isAskingToLeave = true;
    confirm(commonText("battle.alert.leaveStoryIns"),
            [this] {
                isAskingToLeave = fightsAfterAnswer = false;
                leave();
            },
            {.onNo = [this] {
                isAskingToLeave = false;
                if (std::exchange(fightsAfterAnswer, false)) startFight();
            }});
}

void SubSceneLayer::leave() {
    unLoadAllResource();
    leaveSingleInstance();
}

void SubSceneLayer::unLoadAllResource() const {
    // The guardians' sheets and the marker's are read again from the cache by the next floor that wants them; those
    // of the package stay.
    for (const SectNpc* npc : npcs) {
        const std::string sheet = fmt::format("NPCBody/{}", npc->bodyModel());
        if (isInCache(sheet + ".plist")) assets().forget(sheet);
    }
    if (isInCache("Effect/1320030.plist") && isInCache("Effect/1320030.pvr.ccz")) assets().forget("Effect/1320030");
}

const UnlistedScreen<SubSceneLayer> unlisted{"a scene of its own, entered from the sect trials",
                                             [] { SubSceneLayer::loadStoryInstance(1, 1); }};

}  // namespace ink
