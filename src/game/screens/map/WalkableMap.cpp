/*
 * Turns touches into walks of the own figure, and the crowd's signals into walks of the others. A
 * touch passes through sendOwnWalk, which converts the ground point to map units, sends the
 * request and lets mainRoleMove show the walk; walkFigure sets the pace for own and other figures
 * alike. An intent waits in pendingIntent for onOwnArrival, and a touch event or a new
 * walkOwnFigure call drops it first. Signals are acted on only while this map is the current one.
 */
#include "game/screens/map/WalkableMap.h"

#include <limits>
#include <utility>

#include "game/protocol/protocol_c2s_map.h"
#include "game/state/Constants.h"
#include "game/toolkit/DynamicAction.h"

namespace ink {
namespace {

std::int16_t wireCoordinate(double units) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<int>(floorToInt(units + 0.5), Limits::min(), Limits::max()));
}

}  // namespace

WalkableMap::WalkableMap(WalkRules rules, MapGeometry geometry) : FigureMap(geometry), rules(rules) {
    directAction = ground()
                       .add<DynamicActionSprite>("Effect/1320046", 0.1)
                       .anchored({0.5, 0.2})
                       .z(rules.marksOverFigures ? Z_FIGURES + 1 : 1)
                       .visible(false);
    followCrowd();
}

void WalkableMap::followCrowd() {
    mapSceneEntered.connect(*this, [this] {
        if (current() == this) updateMapSceneInfo();
    });
    mapFiguresListed.connect(*this, [this](const std::vector<std::int64_t>& ids) {
        if (current() != this) return;
        std::vector<const MapFigure*> listed;
        for (const std::int64_t id : ids) {
            // Ids that the crowd does not hold are dropped, so the list may be shorter than the
            // notice, or empty.
            if (const MapFigure* figure = mapCrowd.find(id)) listed.push_back(figure);
        }
        createOtherPlayers(listed);
    });
    // Looks the role up when the signal comes and calls through the member pointer, so a map's
    // override runs.
    const auto follow = [this](void (WalkableMap::*member)(const MapFigure&)) {
        return [this, member](std::int64_t roleId) {
            const MapFigure* figure = mapCrowd.find(roleId);
            if (figure && current() == this) (this->*member)(*figure);
        };
    };
    mapFigureArrived.connect(*this, follow(&WalkableMap::createLoginInPlayer));
    mapFigureWalked.connect(*this, follow(&WalkableMap::mapRoleMove));
    mapFigureStopped.connect(*this, follow(&WalkableMap::mapRoleMoveStop));
    // Passes the id alone, so removing a figure does not depend on the crowd still holding the
    // role.
    mapFigureLeft.connect(*this, [this](std::int64_t roleId) {
        if (current() == this) freeLoginOutPlayer(roleId);
    });
}

void WalkableMap::mapRoleMove(const MapFigure& walk) {
    MapAvatar* figure = findAvatar(walk.roleId);
    if (!figure || figure->info.isOwn() || figure->isLock || figure->info.state == AvatarState::Dead) return;

    const Point source{walk.fromX, walk.fromY};
    // Without this the figure sets out from where it stands, yet its walk still lasts as long as
    // the one from the source.
    if (rules.startsAtSource) figure->setPosition(geometry.pointToMobile(source));
    // Another player's arrival carries out none of the own figure's intents: they wait for it to arrive itself.
    walkFigure(*figure, source, {walk.toX, walk.toY}, [this] {
        if (rules.reportsEveryStop) send(Packet_C2S_MapRoleMoveStop{});
    });
}

bool WalkableMap::walkOwnFigure(Point onGround, std::function<void()> intent, Route route, Arrival arrival) {
    clearIntent();
    // The old intent is gone even when the walk is refused here. A missing or locked figure is
    // ruled out first, so mayWalk is not asked for it.
    if (!steeredAvatar() || !mayWalk()) return false;

    sendOwnWalk(onGround, route);
    pendingIntent = std::move(intent);
    pendingArrival = arrival;
    return true;
}

void WalkableMap::sendOwnWalk(Point onGround, Route route) {
    const Point aim = geometry.pointToWeb(onGround);
    // For an aim A that walkTarget turns into B, Corrected sends and shows B, Straight sends and
    // shows A, and StraightOnScreen sends B but shows A.
    const Point corrected = walkTarget(aim);
    requestWalk(route == Route::Straight ? aim : corrected);
    mainRoleMove(route == Route::Corrected ? corrected : aim);
}

void WalkableMap::mainRoleMove(Point destination) {
    MapAvatar* figure = steeredAvatar();
    // By now sendOwnWalk has sent its request, so a held figure stays put while the server still
    // hears of the walk.
    if (!figure || figure->info.state == AvatarState::Dead || holdsOwnFigure()) return;
    directAction->at(geometry.pointToMobile(destination)).visible(rules.marksDestination);
    walkFigure(*figure, geometry.pointToWeb(figure->position()), destination, [this] { onOwnArrival(); });
}

void WalkableMap::stopOwnFigure() {
    clearIntent();
    // A walk to its own position, so the server gets a new destination in place of the old one.
    if (const MapAvatar* figure = ownAvatar()) walkOwnFigure(figure->position());
}

void WalkableMap::haltOwnFigure() {
    clearIntent();
    // The walk is cut short here, so the marker is not left for onOwnArrival to hide.
    directAction->setVisible(false);
    if (MapAvatar* figure = ownAvatar(); figure && figure->isWalking()) figure->stand();
}

void WalkableMap::walkFigure(MapAvatar& figure, Point source, Point destination, std::function<void()> onArrival,
                             bool idlesOnArrival) {
    // At a speed of 200, a distance of 400 map units takes 2 seconds.
    const double seconds = (destination - source).length() / rules.speed;
    figure.turnDirect(source.x, destination.x);
    figure.walkTo(geometry.pointToMobile(destination), seconds, std::move(onArrival), rules.frameSeconds,
                  idlesOnArrival);
}

void WalkableMap::strike(MapAvatar& figure, double frameSeconds, std::function<void(MapAvatar&)> then, bool locks) {
    if (locks) figure.isLock = true;
    // Comes before the pose, as standing up afterwards would replace the blow.
    if (figure.info.isOwn()) haltOwnFigure();
    // The blow may outlive the figure when a notice removes it meanwhile.
    const auto finish = [avatar = Handle(figure), then = std::move(then), locks] {
        if (!avatar) return;
        // Unlocked before `then` runs, so that it can already steer the figure again.
        if (locks) avatar->isLock = false;
        // A walk given to a figure that the blow left free takes the place of what follows the blow.
        if (!locks && avatar->isWalking()) return;
        then(*avatar);
    };
    figure.playPose("_gj", playedOnce(figure, frameSeconds, finish));
}

void WalkableMap::requestWalk(Point destination) {
    send(Packet_C2S_MapRoleMove{.x = wireCoordinate(destination.x), .y = wireCoordinate(destination.y)});
}

Claim WalkableMap::onTouchBegan(const Touch& touch) {
    noteTouch();
    drag = {};
    return walkOwnFigure(ground().toLocal(touch.location)) ? Claim::Share : Claim::Pass;
}

void WalkableMap::onTouchMoved(const Touch& touch) {
    noteTouch();
    if (!steeredAvatar()) return;
    drag.hasMoved = true;
    // Only every FOLLOW_INTERVAL_TIME-th move event re-aims the walk, which limits the requests a
    // drag sends.
    if (++drag.eventsSinceStep < FOLLOW_INTERVAL_TIME) return;

    drag.eventsSinceStep = 0;
    drag.isFollowing = true;
    if (mayStepDrag()) sendOwnWalk(ground().toLocal(touch.location), Route::Corrected);
}

void WalkableMap::onTouchEnded(const Touch& touch) {
    noteTouch();
    if (!steeredAvatar() || !drag.hasMoved) return;
    // A drag that reached a step ends with the stop request; a shorter one asks for a walk to the
    // release point, and a plain tap adds nothing to the walk begun on touch.
    if (drag.isFollowing) return send(Packet_C2S_MapRoleMoveStop{});

    const Point target = walkTarget(geometry.pointToWeb(ground().toLocal(touch.location)));
    requestWalk(target);
    if (rules.walksToRelease) mainRoleMove(target);
}

MapAvatar* WalkableMap::steeredAvatar() const {
    MapAvatar* figure = ownAvatar();
    return figure && !figure->isLock ? figure : nullptr;
}

void WalkableMap::noteTouch() {
    clearIntent();
    onGroundTouched();
}

void WalkableMap::onOwnArrival() {
    directAction->setVisible(false);
    // Emptied before the intent is called, so a walk that it starts can leave its own intent
    // without losing it here.
    const auto intent = std::exchange(pendingIntent, {});
    const Arrival arrival = std::exchange(pendingArrival, Arrival::StopFirst);
    const bool acts = intent && isOnRunningScene();
    // With no intent, or off the running scene, the stop request goes out whatever the order.
    // Otherwise StopFirst sends it here, ActFirst after the intent, and ActInstead not at all.
    if (!acts || arrival == Arrival::StopFirst) send(Packet_C2S_MapRoleMoveStop{});
    if (!acts) return;
    intent();
    if (arrival == Arrival::ActFirst) send(Packet_C2S_MapRoleMoveStop{});
}

}  // namespace ink
