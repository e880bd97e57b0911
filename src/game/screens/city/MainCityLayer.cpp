#include "game/screens/city/MainCityLayer.h"

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/AutoFindWay.h"
#include "game/state/MapStore.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/MapOverlays.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Log.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

const PlayStart startsHere{MapKind::City, [] { MainCityLayer::loadMainCity(); }};
const ChatMapScreen onMap{isLayerExit<SceneLayer>};
const ShownMap shown{MapKind::City, isLayerExit<SceneLayer>};
const WorldMapDoor door{MapKind::City, [](int) { MainCityLayer::loadMainCity(); }};

/// After a paid exit from an alliance the player goes back: the city reloads, and from elsewhere the world map leads
/// to the city the player came from. An exit whose answer comes once the player gave up waiting has been booked, and
/// takes him from nowhere: not from where he went, nor from the window that asked.
const bool afterLeavingAlliance = [] {
    allianceLeft.connect(Owner::forever(), [](const Asker& askedBy) {
        if (!isStillOpen(askedBy)) return;
        if (findOpen<SceneLayer>()) return MainCityLayer::loadMainCity();
        initAutoFindWay();
        g_autoFindWayInfo.isAutoFindTask = false;
        g_autoFindWayInfo.isAutoFindCity = true;
        g_autoFindWayInfo.desCityID = g_leadHero.back_scene_id;
        WorldMapLayer::loadWorldMap();
    });
    return true;
}();

void leaveForWorldMap() {
    initAutoFindWay();
    WorldMapLayer::loadWorldMap();
}

void createCityMenu(Scene& scene) {
    constexpr Color NAME_COLOR{14, 3, 3};
    // The plate looks the same while held.
    const std::string plate = "UI/ui_13_743.png";
    scene.add<PictureButton>(ButtonArt{plate, plate}, Size{71, 22.5}, leaveForWorldMap)
        .anchored(Anchor::TopRight)
        .at(SCREEN.width, SCREEN.height)
        .captioned(g_sceneConfig.at(g_leadHero.map_id).name, 10, NAME_COLOR);
}

void askForScene() {
    if (g_leadHero.map_id == MAIN_CITY_MAP) send(Packet_C2S_MapQueryFirstRank{});
    send(Packet_C2S_MapEnterScene{.floorId = g_leadHero.floor_id});
    send(Packet_C2S_GetScenePlayers{});
}

void assemble(Scene& scene) {
    SceneLayer& city = scene.add<SceneLayer>();
    mapStayedOn.connect(city, askForScene);
    scene.add<TaskTipLayer>();
    scene.add<HeroInfoLayer>();
    ActivitiesLayer::addTo(scene);
    scene.add<ChatMapLayer>();
    scene.add<ExpandMenuLayer>([city = Handle(city)] { city->expandMenuCallback(); });
    createCityMenu(scene);
}

/// A new role that has reached a city can no longer be given up.
void keepRole() {
    preferences().setBool(pref::ROLE_STORE_TEMPORARY, false);
    preferences().flush();
    GAME_LOG("setAccountInfo={}", preferences().getBool(pref::ROLE_STORE_TEMPORARY));
}

}  // namespace

void MainCityLayer::loadMainCity() {
    runAppScene(
        [](Scene& scene) {
            assemble(scene);
            askForScene();
            addMapOverlays(scene);
            keepRole();
        },
        FigureMap::FADE_SECONDS);
}

}  // namespace ink
