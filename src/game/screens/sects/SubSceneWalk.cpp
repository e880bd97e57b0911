// Walking on a sect floor: taps on the ground, the snapping to its walk grid, and the transit points.
#include "game/formulas/sectWalk.h"
#include "game/screens/sects/SubSceneLayer.h"
#include "game/state/SceneStore.h"
#include "game/state/SectStore.h"
#include "game/tables/xml_sects.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

/// In map units a second.
constexpr double WALKING_SPEED = 300;
/// A transit point this near is entered at once.
constexpr double AT_THE_POINT = 5;
/// The menu's step out of the way, in design units.
constexpr double MENU_STEP = 50;

}  // namespace

// A new touch cancels the fight or floor change that an earlier walk still had waiting for its
// arrival. The walk itself goes on until the touch ends and walkTo sets a new target.
Claim SubSceneLayer::onTouchBegan(const Touch&) {
    isTouchOnNPC = false;
    isTouchOnTranspoint = false;
    return Claim::Share;
}

void SubSceneLayer::onTouchEnded(const Touch& touch) {
    walkTo(ground().toLocal(touch.location));
}

// Works out target and distance in map units and goes back to ground positions for the marker,
// which the hero then walks to. Without an own avatar nothing happens.
void SubSceneLayer::walkTo(Point onGround, bool snaps) {
    MapAvatar* hero = ownAvatar();
    if (!hero) return;
    const Point source = geometry.pointToWeb(hero->position());
    Point target = geometry.pointToWeb(onGround);
    if (snaps) {
        const MapPoint snapped = sectAdjustPoint(floor.road.path, {target.x, target.y}, {source.x, source.y});
        target = {snapped.x, snapped.y};
    }
    destinationMarker->at(geometry.pointToMobile(target)).visible(true);
    hero->turnDirect(source.x, target.x);
    // The time grows with the distance, which keeps the pace even: 450 map units take 450 / 300 =
    // 1.5 seconds.
    hero->walkTo(destinationMarker->position(), (target - source).length() / WALKING_SPEED, [this] { arrive(); });
}

void SubSceneLayer::arrive() {
    destinationMarker->setVisible(false);
    if (isTouchOnNPC) startFight();
    // The flag is cleared as it is read, so one tap on a transit point asks for its floor once.
    if (std::exchange(isTouchOnTranspoint, false)) requestFloor(g_sectSelection.currentFloorId);
}

void SubSceneLayer::tapTransitPoint(int toFloor) {
    Button* point = transitPoint(toFloor);
    const MapAvatar* hero = ownAvatar();
    if (!point || !hero) return;
    // Set before walking or asking: arrive() reads the floor to request from here, and the
    // listener that opens the granted floor reads it too.
    g_sectSelection.currentFloorId = toFloor;
    if ((point->position() - hero->position()).length() < AT_THE_POINT) {
        isTouchOnTranspoint = false;
        // Button and touches stay off while the request is out; the constructor's listener turns
        // them on again if the player remains on this floor.
        point->setEnabled(false);
        setTouchEnabled(false);
        return requestFloor(toFloor);
    }
    isTouchOnTranspoint = true;
    // Unsnapped, so that the hero ends on the point itself and not on a spot of the walk grid.
    walkTo(point->position(), false);
}

void SubSceneLayer::requestFloor(int toFloor) {
    const Packet_C2S_Subscene_Enter entry{SCENE_SECT_TRIALS, sect.id, toFloor, static_cast<std::int8_t>(difficulty)};
    if (enterSubscene(entry)) waitFor<Packet_S2C_Subscene_Enter>();
}

void SubSceneLayer::expandMenuCallback() {
    isTouchOnTranspoint = false;
    isTouchOnNPC = false;
    // This step is snapped like a tap, so it may end elsewhere than exactly 50 units up.
    if (const MapAvatar* hero = ownAvatar()) walkTo(hero->position() + Point{0, MENU_STEP});
}

}  // namespace ink
