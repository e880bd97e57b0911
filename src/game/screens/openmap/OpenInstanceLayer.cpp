// The floor itself, and the ways off it.
#include "game/screens/openmap/OpenInstanceLayer.h"

#include <set>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/openMaps.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_openscene.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/bars/SystemNTFLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/map/BackToCity.h"
#include "game/screens/openmap/BossBar.h"
#include "game/screens/openmap/HellionValueLayer.h"
#include "game/screens/openmap/MapNpc.h"
#include "game/screens/openmap/NextFloorSign.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/MapSettings.h"
#include "game/state/MapStore.h"
#include "game/state/OpenMapStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Task.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/MapOverlays.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "platform/base/Log.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

constexpr WalkRules OPEN_MAP_WALKING{.speed = 200, .frameSeconds = 0.03, .startsAtSource = true};
/// Where the boss's bar stands, with the floor's sign under it, or the sign alone. Nearer the top, and centred, they
/// would lie on the notice board and on the row of the friends', chest and mail buttons; here they keep the order, the
/// boss's bar above the sign and the sign above its condition, in the free space under the status bar.
constexpr Point UNDER_STATUS_BAR{200, 238};
constexpr int CALL_BOSS_LEVEL = 50;

const PlayStart startsHere{MapKind::OpenMap, [] { OpenInstanceLayer::loadOpenInstance(g_leadHero.floor_id); }};
const WorldMapDoor door{MapKind::OpenMap, [](int) { OpenInstanceLayer::loadOpenInstance(1); }};

/// The open maps of which a floor has been shown since the start.
auto& enteredMaps = runStore<std::set<int>>();

const ChatMapScreen onMap{isLayerExit<OpenInstanceLayer>};
const ShownMap shown{MapKind::OpenMap, isLayerExit<OpenInstanceLayer>};

void travelTo(int mapId) {
    g_autoFindWayInfo.desCityID = mapId;
    WorldMapLayer::loadWorldMap();
}

}  // namespace

void OpenInstanceLayer::loadOpenInstance(int floorID) {
    const OpenMapConfig* row = g_openedCopyConfig->copyList.find(g_leadHero.map_id);
    const OpenMapFloor* floor = row ? row->floor.find(std::max(floorID, 1)) : nullptr;
    if (!floor) return GAME_LOG("open map {} has no floor {}", g_leadHero.map_id, floorID);
    g_isAutoFightNPC = AutoFight::Off;

    runAppScene(
        [row, floor](Scene& scene) {
            OpenInstanceLayer& map = scene.add<OpenInstanceLayer>(*row, *floor);
            scene.add<TaskTipLayer>();
            scene.add<HeroInfoLayer>();
            ActivitiesLayer::addTo(scene);
            scene.add<ExpandMenuLayer>([map = Handle(map)] { map->expandMenuCallback(); });
            createBackToCityMenu(scene, [map = Handle(map)] { map->backToCity(); });
            scene.add<ChatMapLayer>();

            // As on entry, once more when the server has the role back here after a move that came too late to
            // open: that move emptied the floor's crowd.
            const auto askWhoIsHere = [floorId = floor->id] {
                send(Packet_C2S_MapEnterScene{.floorId = floorId});
                send(Packet_C2S_GetScenePlayers{});
            };
            askWhoIsHere();
            mapStayedOn.connect(map, askWhoIsHere);
            addMapOverlays(scene);
        },
        FADE_SECONDS);
}

OpenInstanceLayer::OpenInstanceLayer(const OpenMapConfig& map, const OpenMapFloor& floor)
    : WalkableMap(OPEN_MAP_WALKING, openMapGeometry(map.id)), openCopy(map), floor(floor) {
    setTag(OPEN_INSTANCE_LAYER_TAG);
    ground()
        .add<DynamicSprite>(fmt::format("Map/{}.jpg", floor.background))
        .sized(geometry.ground)
        .anchored(Anchor::BottomLeft);
    // Both are drawn behind the players but, being newer, get a touch before them.
    npcMenu = ground().add().z(Z_FIGURES - 1);
    transPointMenu = ground().add().z(Z_FIGURES - 2);
    createTransPoints();
    if (map.id == GANG_BOSS_MAP) addCallBossButton();

    // Below the sign and its condition line, which stand where the banner would otherwise come.
    showSceneName(*this, floor.name, {255, 255, 45}, Point{SCREEN.width / 2, SCREEN.height * 0.62});
    showPVPTip();
    bossBar = add<BossBar>([this] { findBossAndKill(); }).at(UNDER_STATUS_BAR).visible(floor.cd_boss > 0);
    nextFloorSign = add<NextFloorSign>([this] {
                        useTransPoint(*portalToNextFloor(this->floor));
                    }).at(UNDER_STATUS_BAR - Point{0, bossBar->isVisible() ? bossBar->height() : 0});
    settingsButton = add<Button>(Size{40, 22}, HellionValueLayer::show).anchored(Anchor::Left).at(2, 52).visible(false);
    settingsButton->addFace<DynamicScale9Sprite>(Face::Normal, "UI/ui_13_237.png", settingsButton->size());
    settingsButton->captioned(commonText("instance.label.set"), 10, Color::YELLOW);
    followReplies();
}

void OpenInstanceLayer::followReplies() {
    openFloorChanged.connect(*this, [this](OpenFloorNews news, int id) {
        if (current() == this) showNews(news, id);
    });
}

/// What the server has told of a floor, shown where it concerns this one.
void OpenInstanceLayer::showNews(OpenFloorNews news, int id) {
    switch (news) {
        case OpenFloorNews::Revived: return reviveNPC(openFloor.revivals.at(id));
        case OpenFloorNews::BossWalks: return updateBossPos(openFloor.bossWalks.at(id));
        case OpenFloorNews::BossLife: return updateBossLife(openFloor.bossLives.at(id));
        case OpenFloorNews::BossCountdown: return mapOpenSceneCDBossInfo(id, openFloor.bossCountdowns.at(id));
        case OpenFloorNews::ChestGone: return rewardEndNTf(id);
        case OpenFloorNews::Duel: return PVPResult(*openFloor.duel);
        case OpenFloorNews::Beaten: return attackNoStaminaPlayer(*openFloor.beaten);
        case OpenFloorNews::Portal: return transpointResult(*openFloor.portal);
        case OpenFloorNews::Fought: return PVEResult(*openFloor.fight);
        case OpenFloorNews::ChestClaimed: return receiveRewardResult(openFloor.claims.at(id), id);
    }
}

void OpenInstanceLayer::onEnter() {
    playMusic();
}

void OpenInstanceLayer::playMusic() const {
    playBackgroundMusic(fmt::format("Sound/{}.mp3", openCopy.sound));
}

// Only the news of this floor draws it: that of another floor, such as a late answer to an earlier entry, would put
// that floor's monsters and chests on this one.
void OpenInstanceLayer::updateMapSceneInfo() {
    if (!mapCrowd.scene || !mapCrowd.scene->floor) return;
    if (mapCrowd.scene->sceneId != openCopy.id || mapCrowd.scene->floorId != floor.id) return;
    const OpenFloorInfo& entered = *mapCrowd.scene->floor;
    createAllNPC(entered);
    for (const OpenSceneBossReward& reward : entered.boss_rewards) addReward(reward);
    settingsButton->setVisible(true);
    nextFloorSign->show(nextFloorCondition(openCopy, floor), entered.killed_npc_count);
    updateBossBar();
    if (!secondTimer.active()) {
        bossBar->keepStep();
        secondTimer = everySecond(*this, [this](int seconds) { updateCD(seconds); });
    }
}

void OpenInstanceLayer::updateCD(int seconds) {
    if (current() != this) return;
    for (const auto& [id, figure] : g_role_list()) recover(*figure, seconds);
    countDownRewards(seconds);
}

void OpenInstanceLayer::showPVPTip() {
    constexpr double FADE_OUT_SECONDS = 4;
    const bool isFirstEnter = enteredMaps.insert(openCopy.id).second;
    if (!isFirstEnter || !floor.enabled_pk) return;
    // Just below the floor's banner, which it would otherwise cross while both fade.
    add<Label>(commonText("OPEN_SCENE_61"), 18, Color::RED)
        .at(SCREEN.width / 2, SCREEN.height * 0.53)
        .fitted(SCREEN.width - 120)
        .run(sequence(fadeOut(FADE_OUT_SECONDS), removeSelf()));
}

void OpenInstanceLayer::showHighTip(const std::string& text) {
    InkTipLayer::sharedTip().showText(text, Color::YELLOW, HIGH_TIP);
}

void OpenInstanceLayer::addCallBossButton() {
    const auto callBoss = [] {
        if (g_leadHero.level < CALL_BOSS_LEVEL) return showTip("common.callboss.limit");
        goTo(Destination::GangBossCall);
    };
    // The daily board's button, with its smaller pale caption, in the middle of the station. At four fifths of the
    // height it would stand on the visitor's button, the notice board and the status bar's edge; it stands below them,
    // on the line of the waiting buttons, where the floor's sign and the boss's bar would be, which the station has
    // not: it has no floor above and no boss countdown. The station is one window wide, so the screen's own layer is
    // the ground's place, and it draws over the figures.
    constexpr Size BUTTON{68.5, 27.5};
    const std::string caption = joinWords({commonText("common.callboss.call"), "BOSS"});
    add<TextButton>(buttonPair("UI/ui_7_66"), caption, callBoss, BUTTON)
        .at(SCREEN.width / 2, SystemNTFLayer::OPEN_MAP_ROW.start.y)
        .captioned(caption, 10, TEXT_PLAIN);
}

void OpenInstanceLayer::createTransPoints() {
    for (const FloorPortal& portal : floor.entries) {
        transPointMenu->add<Button>(Size{50, 24}, [this, &portal] { useTransPoint(portal); })
            .at(geometry.pointToMobile({portal.x, portal.y}))
            .middle()
            .add<DynamicActionSprite>("Effect/1320048", 0.1);
    }
}

void OpenInstanceLayer::useTransPoint(const FloorPortal& portal) {
    constexpr double STANDING_ON_IT = 5;
    const MapAvatar* own = ownAvatar();
    if (!own) return;

    const Point place = geometry.pointToMobile({portal.x, portal.y});
    const auto enter = [this, &portal] { askForPortal(*this, portal.floor); };
    if ((own->position() - place).length() >= STANDING_ON_IT) {
        walkOwnFigure(place, enter, Route::Straight);
        return;
    }
    clearIntent();
    enter();
}

void OpenInstanceLayer::transpointResult(const PortalAnswer& answer) {
    // A second tap's answer comes while the first one's floor is on its way, or there already.
    if (!answer.asker.stillOn(this) || isLeaving) return;
    if (answer.result != EnterPortalResult::Passed) return showTip("battle.label.transpointFailed");
    isLeaving = true;
    assets().evictUnused();
    loadOpenInstance(answer.layout_id);
}

void OpenInstanceLayer::autoFindWay() {
    const TaskStep* step = Task::currentStep();
    if (!step) return;
    g_autoFindWayInfo.isAutoFindTask = true;
    if (step->map == g_leadHero.map_id) return checkTask();

    constexpr int ACCEPT_STEP = 0;
    constexpr int FIGHT_STEP = 1;
    const TaskTarget& target = Task::currentTask()->target;
    switch (target.type) {
        case TaskTargetType::Talk: return travelTo(step->map);
        case TaskTargetType::StoryFight:
            if (step->id == ACCEPT_STEP) return travelTo(step->map);
            if (const StoryCopyConfig* instance = Task::queryTaskInstanceID()) travelTo(instance->mapid);
            return;
        case TaskTargetType::OpenMapHunt:
            if (step->id != FIGHT_STEP) return travelTo(step->map);
            g_autoFindWayInfo.desCityID = g_leadHero.map_id;
            g_autoFindWayInfo.desFloor = target.trackfloorid;
            g_autoFindWayInfo.desNPCID = target.trackmodelid;
            return checkTask();
        case TaskTargetType::NoRoute: return;
    }
}

void OpenInstanceLayer::checkTask() {
    const AutoFindWayInfo& way = g_autoFindWayInfo;
    if (way.desCityID != openCopy.id) return;
    if (way.desFloor != floor.id) {
        if (const FloorPortal* portal = portalToNearestFloorAbove(floor)) useTransPoint(*portal);
        return;
    }
    if (const MapNpc* npc = nearestNpc([&](const MapNpc& each) { return each.info.id == way.desNPCID; })) attack(*npc);
}

void OpenInstanceLayer::backToCity() {
    g_isAutoFightNPC = AutoFight::Off;
    clearIntent();
    const bool isGangMap = openCopy.id == GANG_BOSS_MAP;
    g_autoFindWayInfo = {.isAutoFindCity = !isGangMap, .desCityID = g_leadHero.back_scene_id};
    if (isGangMap) return WorldMapLayer::enterCity(GANG_CITY_MAP);
    WorldMapLayer::loadWorldMap();
}

const UnlistedScreen<OpenInstanceLayer> unlisted{"a scene of its own, reached through the world map"};

}  // namespace ink
