// The players on the floor: how they come, walk and recover.
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/MapSettings.h"
#include "game/tables/xml_openedcopy.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/MapSpace.h"

namespace ink {
namespace {

constexpr double FULL_LIFE = 100;

}  // namespace

// Holds a walk's aim within the floor's bounds, each axis for itself. With fx 100 and ex 800, an
// aim of 900 becomes 800 and one of 40 becomes 100.
Point OpenInstanceLayer::walkTarget(Point aim) const {
    return {std::min<double>(std::max<double>(aim.x, floor.fx), floor.ex),
            std::min<double>(std::max<double>(aim.y, floor.fy), floor.ey)};
}

// A hero whose fh_cd still runs is down and may not walk; he gets a tip instead. The own avatar
// must be on the floor when this is asked.
bool OpenInstanceLayer::mayWalk() {
    if (ownAvatar()->info.fh_cd <= 0) return true;
    showTip("battle.tip.hroRestore");
    return false;
}

// A touch on the ground gives up the journey to another city as well as the auto fight, so neither
// takes the hero away from where the player sends him.
void OpenInstanceLayer::onGroundTouched() {
    g_autoFindWayInfo.desCityID = 0;
    if (g_isAutoFightNPC != AutoFight::Off) startAutoFightNPC(false);
}

void OpenInstanceLayer::expandMenuCallback() {
    // During the auto fight the menu leaves the hero's intent and his walk alone.
    if (g_isAutoFightNPC != AutoFight::Off) return;
    clearIntent();
    if (const MapAvatar* own = ownAvatar(); own && own->isWalking()) stopOwnFigure();
}

void OpenInstanceLayer::createOtherPlayers(const std::vector<const MapFigure*>& listed) {
    for (const MapFigure* found : listed) {
        AvatarInfo role = AvatarInfo::of(*found->role);
        const bool isDown = role.fh_cd > 0;
        if (isDown) {
            role.hpPercent = 0;
            role.state = AvatarState::Dead;
        }
        MapAvatar& figure = admit(std::move(role), {found->fromX, found->fromY});
        // One who is down stays put, even if he is listed as walking. The walk starts from the
        // figure's own place, converted back, because admit may have put it at the start point.
        if (found->isWalking && !isDown)
            walkFigure(figure, geometry.pointToWeb(figure.position()), {found->toX, found->toY});
    }
    checkTask();
}

void OpenInstanceLayer::createLoginInPlayer(const MapFigure& arrived) {
    AvatarInfo role = AvatarInfo::of(*arrived.role);
    role.hpPercent = FULL_LIFE;
    admit(std::move(role), {arrived.fromX, arrived.fromY});
}

// A place of (0, 0) counts as none given and leads to the floor's start point. The tap keeps the
// role's id, copied before the role is moved into the figure.
MapAvatar& OpenInstanceLayer::admit(AvatarInfo role, Point place) {
    const auto onTap = [this, id = role.id] { killHero(id); };
    const Point position = place == Point{} ? startPoint() : geometry.pointToMobile(place);
    MapAvatar& figure = addHero(std::move(role), position, {.isShowHP = true, .onTap = onTap});
    if (figure.info.isOwn()) followWithCamera(figure);
    return figure;
}

Point OpenInstanceLayer::startPoint() const {
    return geometry.pointToMobile({floor.fx, floor.fy});
}

// Runs act at once within 20 units of the target, and otherwise hands it to the walk: at a
// distance of 20 it acts, at 25 it walks first. Acting at once also drops any earlier intent.
void OpenInstanceLayer::approach(const Node& target, std::function<void()> act) {
    constexpr double WITHIN_REACH = 20;
    MapAvatar* own = ownAvatar();
    if (!own) return;
    if ((own->position() - target.position()).length() > WITHIN_REACH) {
        walkOwnFigure(getMoveToDesPoint(own->position(), target.position()), std::move(act));
        return;
    }
    clearIntent();
    own->turnDirect(own->position().x, target.position().x);
    act();
}

void OpenInstanceLayer::recover(MapAvatar& figure, int seconds) {
    AvatarInfo& role = figure.info;
    lowerCount(role.attac_cd, seconds);

    const bool isHealed = lowerCount(role.hr_cd, seconds);
    // The life climbs by the time left before this step, so it is set before fh_cd is lowered on
    // the next line.
    if (role.fh_cd > 0) figure.setHpPercent(climbed(role.hpPercent, FULL_LIFE, role.fh_cd, seconds));
    const bool isRevived = lowerCount(role.fh_cd, seconds);
    if (isRevived) {
        role.state = AvatarState::Alive;
        figure.stand();
    }
    if (!isHealed && !isRevived) return;

    figure.hpBar().setPercent(1);
    // One who is still down cannot walk to the next target: his revival resumes the auto fight.
    if (role.isOwn() && role.fh_cd <= 0 && g_isAutoFightNPC == AutoFight::Waiting) resumeAutoFight();
}

}  // namespace ink
