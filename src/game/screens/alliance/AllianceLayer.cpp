// The alliance map: how it is entered, built with its envoy, guards, piles and transfer points, and left.
#include "game/screens/alliance/AllianceLayer.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/MapIds.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/alliance/AllianceOptions.h"
#include "game/screens/alliance/AllianceTaskLayer.h"
#include "game/screens/alliance/RobBar.h"
#include "game/screens/alliance/SealPanels.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/map/BackToCity.h"
#include "game/screens/map/FunctionNpc.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/Asker.h"
#include "game/state/AutoFindWay.h"
#include "game/state/MapSettings.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_league.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WarFigures.h"

namespace ink {
namespace {

const Entrance toAllianceSeal{Destination::AllianceSeal, AllianceLayer::readForSeal};

constexpr WalkRules BASE_WALKING{.speed = 200, .frameSeconds = 0.03};
constexpr WalkRules BORDER_WALKING{.speed = 250, .frameSeconds = 0.03};

constexpr Size PILE_SIZE{55, 44}, TRANSFER_SIZE{50, 24};
constexpr double ENVOY_REACH = 20, TRANSFER_REACH = 5;
constexpr double CONTROLS_Z = 20;
constexpr Color OWN_BASE_COLOR{255, 255, 0}, ELSEWHERE_COLOR{255, 0, 0};

const PlayStart startsHere{MapKind::Alliance, [] { AllianceLayer::show(g_leadHero.map_id - ALLIANCE_ID_START); }};
const WorldMapDoor door{
    MapKind::Alliance,
    [](int mapId) { AllianceLayer::loadAlliance(AlliEnterWay::FromWorldMap, mapId - ALLIANCE_ID_START); },
    WorldMapDoor::Opens::AtOnce};

/// The seal bars' pictures, fetched into the cache before a transfer so that the border land's panels show at once.
const std::vector<std::string> SEAL_BAR_PICTURES{"UI/ui_4_275_1.png", "UI/ui_4_275_2.png", "UI/ui_4_276_1.png",
                                                 "UI/ui_4_276_2.png"};

/// The scene from which the player asked for an alliance map, the world map or the alliance map that sends him on,
/// with the end of the wait that the busy sign holds him there, and the map that he stood on then.
std::optional<WaitingAsker> entryAsker;
int entryAskedOn = 0;

/// A map that lets the player in after he gave up waiting and went on opens nothing over where he went, even a window
/// of the scene that asked. No message of the alliance's own leaves a map: the server hears by a move that he stays
/// where he is.
void openEnteredMap(int mapID) {
    const std::optional<WaitingAsker> asker = std::exchange(entryAsker, std::nullopt);
    if (!asker || asker->stillWaitsOn(runningScene())) return AllianceLayer::show(mapID);
    WorldMapLayer::stayOn(entryAskedOn, mapID + ALLIANCE_ID_START);
}
const int opensOnEntry = (allianceMapEntered.connect(Owner::forever(), openEnteredMap), 0);

}  // namespace

void AllianceLayer::loadAlliance(AlliEnterWay enterType, int cityID) {
    if (!requestAllianceMap(enterType, cityID)) return;
    entryAsker = WaitingAsker(runningScene(), REPLY_TIMEOUT);
    entryAskedOn = g_leadHero.map_id;
    waitFor<Packet_s2c_AlliEnter>({.timeout = REPLY_TIMEOUT});
}

void AllianceLayer::show(int mapID) {
    g_alliMap.sceneID = mapID;
    runAppScene(
        [mapID](Scene& scene) {
            const AllianceLayer& map = scene.add<AllianceLayer>(mapID, g_alliMap.isAlliSeal);
            if (!map.isAlliSeal) {
                scene.add<HeroInfoLayer>();
                ActivitiesLayer::addTo(scene);
                scene.add<ExpandMenuLayer>();
                // The way back stands from the start, not only once the map's objects have come: a map whose scene
                // reply is lost still lets the player leave.
                createBackToCityMenu(scene, [] { backToCity(); });
            }
            scene.add<ChatMapLayer>();
        },
        FADE_SECONDS);
}

void AllianceLayer::backToCity() {
    const auto leave = [] {
        g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = g_leadHero.back_scene_id};
        WorldMapLayer::loadWorldMap();
    };
    auto* map = findOpen<AllianceLayer>();
    const MapAvatar* own = map ? map->ownAvatar() : nullptr;
    if (!own || own->info.carryCount <= 0) return leave();
    ink::confirm(*map, commonText("alliance.tip.backCity"), leave,
                 {.yesLabel = commonText("common.label.yes"), .noLabel = commonText("common.label.no")});
}

AllianceLayer::AllianceLayer(int sceneID, bool isAlliSeal)
    : WalkableMap(sceneID == ALLIANCE_BORDER_SCENE ? BORDER_WALKING : BASE_WALKING,
                  sceneID == ALLIANCE_BORDER_SCENE ? ALLIANCE_BORDER_MAP : ALLIANCE_BASE_MAP),
      sceneID(sceneID),
      isAlliSeal(isAlliSeal && sceneID == ALLIANCE_BORDER_SCENE) {
    setTag(ALLIANCE_LAYER_TAG);
    const AllianceSceneConfig* row = config();
    if (row) {
        ground()
            .add<DynamicSprite>(fmt::format("Map/{}.jpg", row->background), Size{2, 2})
            .sized(geometry.ground)
            .anchored(Anchor::BottomLeft)
            .z(-1);
    }
    objects = ground().add().z(Z_FIGURES - 1);
    controls = add().z(CONTROLS_Z);

    showSceneName(*controls, row ? row->name : "", isOwnBase() ? OWN_BASE_COLOR : ELSEWHERE_COLOR);

    if (this->isAlliSeal) {
        panels = controls->add<AlliSealPanels>(AllianceOptionHandlers{
            .onHealth = [this] { showOrHiddenHealthBar(); }, .onHideLeague = [this] { showOrHiddenLeaguePlayers(); }});
    } else {
        optionPanel = controls->add<AllianceOptions>(false, AllianceOptionHandlers{
                                                                .onHealth = [this] { showOrHiddenHealthBar(); },
                                                            });
        // Under the status bar, clear of its VIP badge and recharge button.
        optionPanel->setPosition({2, HeroInfoLayer::FOOT - 1 - AllianceOptions::SIZE.height});
        everySecond(*this, [this](int seconds) { updateCD(seconds); });
    }
    if (sceneID != ALLIANCE_BORDER_SCENE) every(0.05, [this] { checkPos(); });
    if (g_alliSeal_state == ALLIANCE_SEAL_RUNNING && sceneID != ALLIANCE_BORDER_SCENE) addSealPointer();
    followReplies();
}

bool AllianceLayer::isOwnBase() const {
    return sceneID == g_leadHero.alliance_id;
}

const AllianceSceneConfig* AllianceLayer::config() const {
    return g_leagueConfig->scene.find(sceneID);
}

void AllianceLayer::followReplies() {
    // The objects come with the first scene reply; later changes of the store or the guards only update them.
    allianceSceneChanged.connect(*this, [this] {
        if (current() == this && !objectsBuilt) initAllianceInfo();
    });
    follow(allianceRolesListed, &AllianceLayer::createAllianceRoles);
    follow(allianceRoleArrived, &AllianceLayer::createAllianceRole);
    follow(allianceRobStarted, &AllianceLayer::startRobItemResult);
    follow(allianceRobbed, &AllianceLayer::robItemNTF);
    follow(allianceHandedIn, &AllianceLayer::submitMaterial);
    follow(allianceOtherHandedIn, &AllianceLayer::submitMaterialNTF);
    follow(allianceGuardFought, &AllianceLayer::pveNTF);
    follow(allianceGuardRefreshed, &AllianceLayer::refreshGuard);
    follow(alliancePlayersFought, &AllianceLayer::pvpNTF);
    follow(allianceSealStarted, &AllianceLayer::checkForStartSeal);
    follow(allianceSealProgress, &AllianceLayer::updateSealInfo);
    follow(allianceSealResult, &AllianceLayer::showResult);
}

void AllianceLayer::onEnter() {
    WalkableMap::onEnter();
    send(Packet_c2s_AlliSceneInfo{});
    send(Packet_c2s_AlliMapRolePositions{});
    if (isAlliSeal) send(Packet_c2s_alliQueryInfo{});
}

void AllianceLayer::initAllianceInfo() {
    if (!g_alliMap.sceneInfo) return;
    objectsBuilt = true;
    addEnvoys();
    addGuards();
    if (!isAlliSeal) addPiles();
    addTransferPoints();
    if (sceneID == ALLIANCE_BORDER_SCENE) addStatue();
}

void AllianceLayer::addEnvoys() {
    const AllianceSceneConfig* row = config();
    if (!row || sceneID == ALLIANCE_BORDER_SCENE) return;
    for (const auto& [id, envoy] : row->envoys) {
        envoyItem = objects->add<FunctionNpc>(
            envoy.model, envoy.name, [this] { askEnvoy(); }, FunctionNpc::SHORTER);
        envoyItem->setPosition(geometry.pointToMobile({envoy.x, envoy.y}) -
                               (envoyItem->feet() - envoyItem->position()));
    }
}

void AllianceLayer::addGuards() {
    const AllianceSceneConfig* row = config();
    if (!row || sceneID == ALLIANCE_BORDER_SCENE) return;
    const Color color = isOwnBase() ? OWN_BASE_COLOR : ELSEWHERE_COLOR;
    for (const AllianceFigure& guard : row->guards) {
        auto& figure =
            objects->add<WalkingNpcFigure>(guard.name, guard.model, 1.0).at(geometry.pointToMobile({guard.x, guard.y}));
        figure.faceRight(true);
        // A guard takes taps on the box of the map's NPCs, as the envoy does, and keeps it once its frames have come:
        // the drawn frames are far wider than the figure, and would take the taps meant for a player beside it.
        figure.takeTapsOver(FunctionNpc::SHORTER);
        figure.showLifeBar(g_isShowHealthBar);
        figure.setNameColor(color);
        const Point onGround = figure.position();
        figure.setOnTap([this, onGround] { walkUpTo(onGround, -1, {}); });
        const auto& standing = g_alliMap.sceneInfo->guards;
        const auto found = std::ranges::find(standing, guard.id, &AlliGuardState::id);
        figure.setVisible(found != standing.end());
        if (found != standing.end()) figure.setLife(found->life / 100.0);
        guardList[guard.id] = {.figure = figure, .state = GuardState::Idle};
    }
}

void AllianceLayer::addPiles() {
    const AllianceSceneConfig* row = config();
    if (!row) return;
    for (const auto& [id, material] : row->materials) {
        auto& item = objects->add<Button>(PILE_SIZE, [this, id] { touchOnResource(id); });
        item.at(geometry.pointToMobile({material.x, material.y})).middle();
        item.add<DynamicActionSprite>("Effect/" + material.model, 0.2).at(PILE_SIZE.width / 2, PILE_SIZE.height / 2);
        piles[id] = item;
    }
}

void AllianceLayer::addTransferPoints() {
    const AllianceSceneConfig* row = config();
    if (!row) return;
    for (const AllianceEntry& entry : row->entries) {
        const int toMap = entry.alli_id;
        auto& item = objects->add<Button>(TRANSFER_SIZE, [this, toMap] { touchOnTranspoint(toMap); });
        item.at(geometry.pointToMobile({entry.x, entry.y})).middle();
        item.add<DynamicActionSprite>("Effect/1320048", 0.1).at(TRANSFER_SIZE.width / 2, TRANSFER_SIZE.height / 2);
        transferPoints[toMap] = item;
    }
}

void AllianceLayer::walkUpTo(Point onGround, double reach, std::function<void()> act) {
    const MapAvatar* own = ownAvatar();
    if (!own) return;
    if ((own->position() - onGround).length() < reach) {
        clearIntent();
        if (act) act();
        return;
    }
    walkOwnFigure(onGround, std::move(act), Route::Straight);
}

void AllianceLayer::askEnvoy() {
    MapAvatar* own = ownAvatar();
    if (!own || !envoyItem) return;
    const Point feet = envoyItem->feet();
    if ((own->position() - feet).length() > ENVOY_REACH) {
        walkOwnFigure(getMoveToDesPoint(own->position(), feet), [this] { askEnvoyCallback(); });
        return;
    }
    clearIntent();
    own->turnDirect(own->position().x, feet.x);
    askEnvoyCallback();
}

void AllianceLayer::askEnvoyCallback() {
    if (isOwnBase()) AllianceTaskLayer::show();
}

void AllianceLayer::touchOnTranspoint(int toMap) {
    endSealing();
    walkToTransfer(toMap);
}

void AllianceLayer::walkToTransfer(int toMap) {
    const Button* point = transferPoint(toMap);
    const MapAvatar* own = ownAvatar();
    if (!point || !own) return;
    if ((own->position() - point->position()).length() < TRANSFER_REACH) {
        clearIntent();
        return enterTranspoint(toMap);
    }
    // The arrival tells the server of the stop, and the transfer once more.
    walkOwnFigure(
        point->position(),
        [this, toMap] {
            send(Packet_C2S_MapRoleMoveStop{});
            enterTranspoint(toMap);
        },
        Route::Straight);
}

void AllianceLayer::enterTranspoint(int toMap) {
    // Only the copies in the cache count, not those of the app package.
    withResources(SEAL_BAR_PICTURES, [toMap] { loadAlliance(AlliEnterWay::ThroughTransfer, toMap); },
                  {.cacheOnly = true});
}

WalkingNpcFigure* AllianceLayer::findGuard(int guardID) const {
    const auto found = guardList.find(guardID);
    return found == guardList.end() ? nullptr : found->second.figure.get();
}

AllianceLayer::GuardState AllianceLayer::guardState(int guardID) const {
    const auto found = guardList.find(guardID);
    return found == guardList.end() ? GuardState::Idle : found->second.state;
}

Button* AllianceLayer::pile(int materialID) const {
    const auto found = piles.find(materialID);
    return found == piles.end() ? nullptr : found->second.get();
}

Button* AllianceLayer::transferPoint(int toMap) const {
    const auto found = transferPoints.find(toMap);
    return found == transferPoints.end() ? nullptr : found->second.get();
}

FunctionNpc* AllianceLayer::envoy() const {
    return envoyItem.get();
}

int AllianceLayer::carried(std::int64_t roleID) const {
    const MapAvatar* figure = findAvatar(roleID);
    return figure ? figure->info.carryCount : 0;
}

void AllianceLayer::readForSeal() {
    if (g_alliSeal_state != ALLIANCE_SEAL_RUNNING) return showTip("LEAGUE_72");
    if (g_leadHero.alliance_id <= 0) return;
    // The way to the own base starts from where the player stands: a city walks him to its way out first.
    goTo(Destination::AllianceBase);
}

const UnlistedScreen<AllianceLayer> unlisted{"a scene of its own, reached through the world map",
                                             [] { AllianceLayer::show(1); }};

}  // namespace ink
