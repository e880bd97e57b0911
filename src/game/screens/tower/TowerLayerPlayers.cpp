// Walking on a floor, the other players who come, walk and go, and the teleporter to the floor list.
#include <utility>

#include "game/protocol/protocol_c2s_map.h"
#include "game/screens/tower/TowerLayer.h"
#include "game/state/AvatarInfo.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_towerScene.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

constexpr double POSE_FRAME_SECONDS = 0.1;
constexpr double RISING_SECONDS = 0.7, DROPPING_SECONDS = 0.4, SINKING_SECONDS = 0.5;
/// A player's rise or drop onto the floor, which a walk of his stops.
constexpr int ENTRANCE_ACTION_TAG = 9;

/// Where the own figure may walk: on the right of floors of type 0, on the left of the others.
Rect walkableArea(int floorType) {
    return floorType == 0 ? Rect{155, 83, 420 - 155, 188 - 83} : Rect{34, 57, 390 - 34, 172 - 57};
}

}  // namespace

Point TowerLayer::walkTarget(Point aim) const {
    const TowerFloor* shown = floor();
    const Rect area = walkableArea(shown ? shown->floorType : 0);
    const Point onScreen = geometry.pointToMobile(aim);
    return geometry.pointToWeb(
        {std::clamp(onScreen.x, area.x, area.x + area.width), std::clamp(onScreen.y, area.y, area.y + area.height)});
}

void TowerLayer::createOtherPlayers(const std::vector<const MapFigure*>& listed) {
    for (const MapFigure* found : listed) {
        const Point source{found->fromX, found->fromY};
        MapAvatar& figure = addHero(AvatarInfo::of(*found->role), geometry.pointToMobile(source));
        if (figure.info.isOwn()) ownPlacedX = figure.position().x;
        // A player listed on the way strides on where it arrives, until the server says that it has stopped.
        if (found->isWalking)
            walkFigure(
                figure, source, {found->toX, found->toY}, [] { send(Packet_C2S_MapRoleMoveStop{}); }, false);
    }
}

// A walk takes over from an entrance still under way: the figure sets off from where it has got to, and no landing
// puts it back in its place afterwards.
void TowerLayer::mapRoleMove(const MapFigure& walk) {
    if (MapAvatar* figure = findAvatar(walk.roleId); figure && entering.erase(walk.roleId) > 0)
        figure->stopAction(ENTRANCE_ACTION_TAG);
    WalkableMap::mapRoleMove(walk);
}

void TowerLayer::mapRoleMoveStop(const MapFigure& stop) {
    if (MapAvatar* figure = findAvatar(stop.roleId)) figure->stand();
}

void TowerLayer::createLoginInPlayer(const Packet_S2C_TowerFloorLoginNtf& notice) {
    if (findAvatar(notice.charac_id)) return;
    AvatarInfo role = AvatarInfo::of(notice);
    const Point place = geometry.pointToMobile({notice.x, notice.y});
    const bool comesUp = notice.flag == FloorWay::Up;
    MapAvatar& figure = addHero(std::move(role), {place.x, comesUp ? 0 : SCREEN.height});
    const Handle<MapAvatar> arriving(figure);
    entering.insert(notice.charac_id);
    // Whichever way it came, the figure idles in its place once it has landed, unless it has walked off meanwhile.
    const auto landing = [arriving, place, layer = Handle<TowerLayer>(*this), id = notice.charac_id] {
        return playedOnce(*arriving, POSE_FRAME_SECONDS, [arriving, place, layer, id] {
            if (!arriving || !layer || layer->entering.erase(id) == 0) return;
            arriving->stand();
            arriving->setPosition(place);
        });
    };
    if (comesUp) {
        figure.playPose("_qt", {.delay = POSE_FRAME_SECONDS, .forever = false});
        figure.run(sequence(moveTo(RISING_SECONDS, place), call([arriving, place, landing] {
                                if (!arriving) return;
                                arriving->setPosition(place);
                                arriving->playPose("_lx", landing());
                            })),
                   ENTRANCE_ACTION_TAG);
        return;
    }
    figure.playPose("_lx", landing());
    figure.run(moveTo(DROPPING_SECONDS, place), ENTRANCE_ACTION_TAG);
}

void TowerLayer::freeLoginOutPlayer(const Packet_S2C_TowerFloorLogoutNtf& notice) {
    MapAvatar* figure = findAvatar(notice.charac_id);
    if (!figure) return;
    entering.erase(notice.charac_id);
    const auto remove = [this, id = notice.charac_id] { loginOut(id); };
    if (notice.flag == FloorWay::Up) return figure->playPose("_qt", playedOnce(*this, POSE_FRAME_SECONDS, remove));
    figure->playPose("_lx", {.delay = POSE_FRAME_SECONDS, .forever = false});
    figure->run(sequence(moveTo(SINKING_SECONDS, {figure->position().x, 0}), call(remove)));
}

void TowerLayer::standAgain() {
    const std::optional<Point> from = std::exchange(departure, std::nullopt);
    MapAvatar* own = ownAvatar();
    if (!from || !own) return;
    own->stopAllActions();
    own->setPosition(*from);
    own->sprite().setVisible(true);
    own->isLock = false;
    own->stand();
}

void TowerLayer::createTransPoint() {
    if (transPoint) transPoint->removeFromParent();
    const TowerFloor* shown = floor();
    if (!shown) return;
    transPoint = ground()
                     .add<Button>(Size{50, 24}, [this] { useTransPoint(); })
                     .at(geometry.pointToMobile({shown->teleporter.posX, shown->teleporter.posY}))
                     .z(Z_FIGURES - 2);
    transPoint->add<DynamicActionSprite>("Effect/1320048", 0.1).at(transPoint->size().center());
}

void TowerLayer::useTransPoint() {
    constexpr double STANDING_ON_IT = 5;
    const MapAvatar* own = ownAvatar();
    if (!own || !transPoint) return;
    const Point place = transPoint->position();
    if ((own->position() - place).length() <= STANDING_ON_IT) {
        clearIntent();
        return showTowerListLayer();
    }
    walkOwnFigure(
        place, [] { showTowerListLayer(); }, Route::StraightOnScreen);
}

void TowerLayer::leaveForFloor(FloorId next) {
    MapAvatar* own = ownAvatar();
    const auto ask = [this, next] {
        // The body alone goes: the name stays where the figure left until the floor is drawn anew.
        if (MapAvatar* figure = ownAvatar()) figure->sprite().setVisible(false);
        waitFor<Packet_S2C_TowerFloorEnterResult>({.onTimeout = [shown = Handle<TowerLayer>(*this)] {
            if (shown) shown->standAgain();
        }});
        enterTowerFloor(next);
    };
    if (own) departure = own->position();
    if (!own || !g_towerInfo) return ask();
    haltOwnFigure();
    own->isLock = true;
    if (next > g_towerInfo->floor_id) return own->playPose("_qt", playedOnce(*own, POSE_FRAME_SECONDS, ask));
    own->playPose("_lx", {.delay = POSE_FRAME_SECONDS, .forever = false});
    // The figure sinks at the place where it was put on the floor, not at the teleporter it walked to.
    own->run(sequence(moveTo(SINKING_SECONDS, {ownPlacedX.value_or(own->position().x), 0}), call(ask)));
}

}  // namespace ink
