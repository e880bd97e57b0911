// The players on the alliance map: the list on entering, those who come later, the carried material over their heads,
// and where the player's taps lead.
#include <utility>

#include "game/screens/alliance/AllianceLayer.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_league.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Messages.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr double FULL_LIFE = 100;
constexpr Color CARRY_COLOR{0, 255, 0};
constexpr double BADGE_HEIGHT = 108;

}  // namespace

Point AllianceLayer::walkTarget(Point aim) const {
    const AllianceSceneConfig* row = config();
    if (!row) return aim;
    const MapSpot spot = row->walkBounds.clamped({aim.x, aim.y});
    return {spot.x, spot.y};
}

bool AllianceLayer::mayWalk() {
    const MapAvatar* own = ownAvatar();
    if (own->info.fh_cd > 0) {
        showTip("battle.tip.hroRestore");
        return false;
    }
    // A figure that lies tells the server of no walk: the role would stand elsewhere than the figure once it is up.
    return own->info.state != AvatarState::Dead;
}

void AllianceLayer::onGroundTouched() {}

void AllianceLayer::createAllianceRoles(const Packet_S2C_AlliMapRolePositions& page) {
    for (const AlliMapRolePosition& found : page.pkOtherPlayers) {
        const MapRolePosition& walk = found.walk;
        AvatarInfo role = AvatarInfo::of(walk.role);
        role.carryCount = found.carryCount;
        const bool isDown = role.fh_cd > 0;
        if (isDown) {
            role.hpPercent = 0;
            role.state = AvatarState::Dead;
        }
        const Point source{double(walk.src_x), double(walk.src_y)};
        MapAvatar& figure = admit(std::move(role), geometry.pointToMobile(source));
        // A record that stands has 0 for its destination's x, whatever its y; one that lies walks no more than a
        // move notice makes it.
        if (walk.isWalking() && !isDown) walkFigure(figure, source, {double(walk.dst_x), double(walk.dst_y)});
    }
}

void AllianceLayer::createAllianceRole(const Packet_S2C_AlliMapRoleLoginNtf& notice) {
    AvatarInfo role = AvatarInfo::of(notice.role);
    role.carryCount = notice.carryCount;
    // One who comes onto the map comes up, whatever revival the record still counts. The count itself stays once the
    // figure stands: the player whose own role it is walks when it has run out, as his revival clock shows.
    role.hpPercent = FULL_LIFE;
    const int revival = std::exchange(role.fh_cd, 0);
    MapAvatar& figure = admit(std::move(role), geometry.pointToMobile({double(notice.x), double(notice.y)}));
    figure.info.fh_cd = revival;
    showOwnClocks(figure);
}

MapAvatar& AllianceLayer::admit(AvatarInfo role, Point position) {
    const std::int64_t id = role.id;
    const int carrying = role.carryCount;
    MapAvatar& figure = addHero(std::move(role), position, {.isShowHP = true, .onTap = [this, id] { killHero(id); }});
    badges.erase(id);
    updateHeroRobData(figure, carrying);
    if (figure.info.isOwn()) followWithCamera(figure);
    showOwnClocks(figure, figure.info.attac_cd);
    return figure;
}

void AllianceLayer::updateHeroRobData(MapAvatar& figure, int count) {
    figure.info.carryCount = count;
    Handle<Node>& badge = badges[figure.info.id];
    if (!badge) {
        if (count <= 0) return;
        badge = figure.add().at(figure.size().width / 2, BADGE_HEIGHT).z(2);
        badge->add<DynamicActionSprite>("Effect/1320109", 0.2);
        badge->add<Label>("", 9, CARRY_COLOR);
    }
    badge->setVisible(count > 0);
    if (auto* label = badge->findChild<Label>()) label->setText(std::to_string(count));
}

}  // namespace ink
