/*
 * Keeps one figure per role id on a map's ground and scrolls by moving that ground. The handles
 * used for lookup and the nodes under the figure layer are separate, so adding and removing must
 * change both. A callback on each frame sorts the figures anew, so a walk needs no depth update of
 * its own.
 */
#include "game/screens/map/FigureMap.h"

#include <cmath>

#include "game/state/RoleStore.h"

namespace ink {
namespace {

constexpr int CAMERA_ACTION = 1;

auto& openedLast = runStore<Handle<FigureMap>>();

}  // namespace

// Ten units further down gives a z order 10 greater.
int depthOf(Point onGround) {
    return floorToInt(std::ceil(SCREEN.height - onGround.y));
}

FigureMap* FigureMap::current() {
    return openedLast.get();
}

FigureMap::FigureMap(MapGeometry geometry)
    : geometry(geometry), groundLayer(add<Node>(geometry.ground)), figureLayer(ground().add().z(Z_FIGURES)) {
    openedLast = this;
    everyFrame([this](double) { sortByDepth(); });
}

MapAvatar* FigureMap::findAvatar(std::int64_t roleId) const {
    const auto found = avatars.find(roleId);
    return found == avatars.end() ? nullptr : found->second.get();
}

MapAvatar* FigureMap::ownAvatar() const {
    return findAvatar(g_leadHero.roleid);
}

MapAvatar& FigureMap::addHero(AvatarInfo role, Point position, const AvatarOptions& options) {
    // The earlier figure goes first: overwriting its handle alone would leave its node on the
    // ground.
    loginOut(role.id);
    auto& avatar = figureLayer->add<MapAvatar>(std::move(role), options).at(position).z(depthOf(position));
    avatar.setVisible(avatar.info.isShownOnMaps());
    // The id comes from the figure, since `role` has been moved from.
    avatars[avatar.info.id] = avatar;
    return avatar;
}

bool FigureMap::loginOut(std::int64_t roleId) {
    if (MapAvatar* avatar = findAvatar(roleId)) avatar->removeFromParent();
    return avatars.erase(roleId) > 0;
}

bool FigureMap::reviveFigures(const std::vector<std::int64_t>& roleIds) {
    bool ownRevived = false;
    for (const std::int64_t roleId : roleIds) {
        MapAvatar* avatar = findAvatar(roleId);
        if (!avatar) continue;
        avatar->revive();
        ownRevived = ownRevived || avatar->info.isOwn();
    }
    return ownRevived;
}

void FigureMap::followWithCamera(MapAvatar& figure) {
    stopCamera();
    ground().run(follow(figure, {{}, geometry.ground}), CAMERA_ACTION);
}

void FigureMap::stopCamera() {
    ground().stopAction(CAMERA_ACTION);
}

Point FigureMap::keptOnScreen(Point groundPosition) const {
    // On a ground two screens wide, x runs from minus one screen width to 0. The limit of 0 is
    // applied last, so a ground smaller than the screen stays at 0.
    return {std::min(std::max(groundPosition.x, SCREEN.width - geometry.ground.width), 0.0),
            std::min(std::max(groundPosition.y, SCREEN.height - geometry.ground.height), 0.0)};
}

void FigureMap::sortByDepth() {
    for (const auto& [id, avatar] : avatars) avatar->setZOrder(depthOf(avatar->position()));
}

}  // namespace ink
