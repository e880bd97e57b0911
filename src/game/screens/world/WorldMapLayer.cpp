#include "game/screens/world/WorldMapLayer.h"

#include <map>
#include <optional>
#include <utility>

#include "game/entry/GameInit.h"
#include "game/formulas/MapIds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/world/EntryConditions.h"
#include "game/screens/world/WorldMapPlace.h"
#include "game/state/AutoFindWay.h"
#include "game/state/MapStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/Label.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

struct Door {
    void (*enter)(int mapId);
    WorldMapDoor::Opens opens;
};

std::map<MapKind, Door>& doors() {
    static std::map<MapKind, Door> byKind;
    return byKind;
}

const Door* doorTo(int mapId, WorldMapDoor::Opens opens) {
    const auto door = doors().find(mapKindOf(mapId));
    return door != doors().end() && door->second.opens == opens ? &door->second : nullptr;
}

constexpr MapGeometry WORLD{.ground = {640, 384}};
/// Design units a second.
constexpr double WALK_SPEED = 200;
constexpr double AUTO_WALK_DELAY = 1.2;
constexpr int SECOND_MAIN_CITY_MAP = 700002;
/// Where the three alliances meet.
constexpr int ALLIANCE_FIELD_MAP = ALLIANCE_ID_START + 4;

/// Two maps have no entry of their own, and count as the one from which they are reached.
int entryOfLeadHero() {
    if (g_leadHero.map_id == GANG_BOSS_MAP) return GANG_CITY_MAP;
    if (g_leadHero.map_id == ALLIANCE_FIELD_MAP) return ALLIANCE_ID_START + g_leadHero.alliance_id;
    return g_leadHero.map_id;
}

/// A move opens its map only where it was asked for; an answer that no move asked for opens as well. One that comes
/// after the player gave up waiting and went on opens nothing over where he went. A refusal is told where it was asked
/// for, and once the scene that asked has gone; over that scene still shown, where the player has gone on, it is not.
const ReplyListener<Packet_S2C_MoveMapResult> moved{[](const Packet_S2C_MoveMapResult& reply) {
    const std::optional<MapMoveAsked> move = std::exchange(mapMoves.answered, std::nullopt);
    if (move && !move->opens) {
        if (reply.result == MoveMapResult::Moved) mapStayedOn.emit();
        return;
    }
    if (move && (!mapMoves.answeredInTime || !isStillOpen(move->asker))) {
        if (reply.result == MoveMapResult::Moved) WorldMapLayer::stayOn(mapMoves.left, reply.mapid);
        if (reply.result == MoveMapResult::Refused && !isStillOpen(move->asker)) WorldMapLayer::moveMapFailed();
        return;
    }
    if (reply.result == MoveMapResult::Moved) WorldMapLayer::moveMapSuccessed(reply.mapid);
    if (reply.result == MoveMapResult::Refused) WorldMapLayer::moveMapFailed();
}};

}  // namespace

void WorldMapLayer::loadWorldMap() {
    runAppScene([](Scene& scene) { scene.add<WorldMapLayer>(); }, FADE_SECONDS);
}

WorldMapDoor::WorldMapDoor(MapKind kind, void (*enter)(int mapId), Opens opens) {
    doors()[kind] = {enter, opens};
}

void WorldMapLayer::enterCity(int cityID) {
    // The move replaces the scene: it is the scene that waits for it.
    mapMoves.asked({.asker = Asker(runningScene())});
    sendAndWait<Packet_S2C_MoveMapResult>(Packet_C2S_MoveMap{.curmapid = g_leadHero.map_id, .mapid = cityID});
}

void WorldMapLayer::stayOn(int shownMap, int movedTo) {
    // A move still waiting takes the role on from there anyway.
    if (shownMap == 0 || shownMap == movedTo || mapMoves.isWaiting()) return;
    mapMoves.asked({.opens = false});
    send(Packet_C2S_MoveMap{.curmapid = movedTo, .mapid = shownMap});
}

void WorldMapLayer::moveMapSuccessed(int mapID) {
    assets().evictUnused();
    if (const Door* door = doorTo(mapID, WorldMapDoor::Opens::AfterTheMove)) door->enter(mapID);
}

void WorldMapLayer::moveMapFailed() {
    showTip("common.label.moveMapFailed");
}

WorldMapLayer::WorldMapLayer() : FigureMap(WORLD) {
    setTag(WORLDMAP_LAYER_TAG);
    muteTraffic();
    ground().add<DynamicSprite>("Map/worldMap_1_3_0.jpg").sized(WORLD.ground).anchored(Anchor::BottomLeft);
    auto& menu = ground().add<PassMenu>();
    for (const auto& [sceneID, entry] : g_worldConfig) {
        if (worldMap.hides(entry.id)) continue;
        const auto onTap = [this, &entry = entry] { choose(entry); };
        places[sceneID] = menu.add<WorldMapPlace>(entry, onTap).at(geometry.pointToMobile({entry.itemX, entry.itemY}));
    }
    add<PictureButton>(buttonPair("UI/ui_7_56"), Size{40, 40}, [this] { close(); })
        .anchored(Anchor::TopRight)
        .at(SCREEN.width - 2, SCREEN.height - 2);

    placeAvatar();
    // The map opens on the role's own map: from a map that has no place of its own, it stays where it starts.
    setCityOnCenter(g_leadHero.map_id);
    after(AUTO_WALK_DELAY, [this] { continueAutoWalk(); });
}

void WorldMapLayer::muteTraffic() {
    trafficMute = std::make_unique<Owner>();
    muteMapTraffic(*trafficMute);
}

void WorldMapLayer::onTouchMoved(const Touch& touch) {
    ground().setPosition(keptOnScreen(ground().position() + touch.delta()));
}

WorldMapPlace* WorldMapLayer::findPlace(int sceneID) const {
    const auto found = places.find(sceneID);
    return found == places.end() ? nullptr : found->second.get();
}

void WorldMapLayer::placeAvatar() {
    if (const WorldMapPlace* place = findPlace(entryOfLeadHero())) addHero(AvatarInfo::ofLeadHero(), place->center());
}

void WorldMapLayer::setCityOnCenter(int cityID) {
    if (const WorldMapPlace* place = findPlace(cityID))
        ground().run(moveTo(0.2, keptOnScreen(SCREEN_CENTER - place->center())));
}

void WorldMapLayer::continueAutoWalk() {
    AutoFindWayInfo& way = g_autoFindWayInfo;
    if (!isOnRunningScene() || (!way.isAutoFindTask && !way.isAutoFindCity)) return;
    way.isAutoFindCity = false;
    WorldMapPlace* place = findPlace(way.desCityID);
    if (!place) return;
    if (!place->isEnabled()) {
        return showNotice(*this, std::make_unique<Label>(commonText("common.label.notReachCond"), 12, Color::YELLOW));
    }
    place->activate();
}

void WorldMapLayer::choose(const WorldMapEntry& entry) {
    if (!isRoleMoveing && mayEnter(entry, *this)) moveToCity(entry.sceneID);
}

void WorldMapLayer::moveToCity(int sceneID) {
    if (sceneID == g_leadHero.map_id) {
        hearTraffic();
        return GameInit::gameStart();
    }
    MapAvatar* walker = ownAvatar();
    if (!walker) return;

    isRoleMoveing = true;
    followWithCamera(*walker);
    const Point target = places.at(sceneID)->center();
    walker->turnDirect(walker->position().x, target.x);
    walker->walkTo(target, (target - walker->position()).length() / WALK_SPEED, [this, sceneID] { enter(sceneID); });
}

void WorldMapLayer::enter(int sceneID) {
    hearTraffic();
    if (const Door* door = doorTo(sceneID, WorldMapDoor::Opens::AtOnce)) {
        door->enter(sceneID);
    } else {
        enterCity(sceneID);
    }
    recoverOnceIdle();
}

/// If this is still the running scene when the wait has ended, the move was refused or has timed out.
void WorldMapLayer::recoverOnceIdle() {
    after(0.1, [this] {
        if (!isOnRunningScene() || ProgressHUD::isOpen()) return recoverOnceIdle();
        isRoleMoveing = false;
        muteTraffic();
        stopCamera();
        placeAvatar();
        setCityOnCenter(entryOfLeadHero());
    });
}

void WorldMapLayer::close() {
    if (isRoleMoveing) return;
    hearTraffic();
    initAutoFindWay();
    GameInit::gameStart();
}

void backToCity() {
    WorldMapLayer::enterCity(randomInt(0, 1) == 0 ? SECOND_MAIN_CITY_MAP : MAIN_CITY_MAP);
}

const UnlistedScreen<WorldMapLayer> unlisted{"a scene of its own, not a window over the city",
                                             [] { WorldMapLayer::loadWorldMap(); }};

}  // namespace ink
