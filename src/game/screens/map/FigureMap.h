#pragma once

#include <map>
#include <vector>

#include "game/screens/map/MapAvatar.h"
#include "game/tables/WalkGrid.h"
#include "game/toolkit/Window.h"

namespace ink {

/// How a map's units, which count from its top left, lie on its ground.
/// The scrolling maps are this many screens wide.
inline constexpr double MOBILE_RATE_X = 2;

struct MapGeometry {
    Size units{WEB_SIZE_W, WEB_SIZE_H};
    /// In design units. A ground larger than the screen scrolls.
    Size ground = SCREEN;

    /// A ground this many screens across and one down, over which the server counts `units`.
    static constexpr MapGeometry screensAcross(double screens, Size units) {
        return {units, {screens * SCREEN.width, SCREEN.height}};
    }

    /// The ground's width and height, in design units.
    constexpr double M_WIDTH() const { return ground.width; }
    constexpr double M_HEIGHT() const { return ground.height; }
    /// Design units to a map unit, across and down.
    constexpr double RATE_X() const { return M_WIDTH() / units.width; }
    constexpr double RATE_Y() const { return M_HEIGHT() / units.height; }

    constexpr Point pointToMobile(Point web) const {
        return {web.x * M_WIDTH() / units.width, M_HEIGHT() - web.y * M_HEIGHT() / units.height};
    }
    constexpr Point pointToWeb(Point point) const {
        return {point.x * units.width / M_WIDTH(), units.height - point.y * units.height / M_HEIGHT()};
    }
};

/// A screen with a ground on which players' figures stand, the lower in front of the higher.
class FigureMap : public Screen {
public:
    /// The figures' place among the children of the ground; the background's is 0.
    static constexpr int Z_FIGURES = 4;
    static constexpr double FADE_SECONDS = 0.5;

    /// The map that was opened last, while it lasts.
    static FigureMap* current();

    explicit FigureMap(MapGeometry geometry = {});

    const MapGeometry geometry;

    /// Carries all that scrolls.
    Node& ground() const { return *groundLayer; }

    const std::map<std::int64_t, Handle<MapAvatar>>& g_role_list() const { return avatars; }
    MapAvatar* findAvatar(std::int64_t roleId) const;
    /// Null until the own role has been added.
    MapAvatar* ownAvatar() const;

    /// Puts a figure on a point of the ground, in place of the role's earlier one.
    MapAvatar& addHero(AvatarInfo role, Point position, const AvatarOptions& options = {});
    /// False when the role has no figure.
    bool loginOut(std::int64_t roleId);
    /// Those of these roles that have figures stand up where they lay, alive and at full life. True when the own
    /// role is among them.
    bool reviveFigures(const std::vector<std::int64_t>& roleIds);

protected:
    /// False while its scene fades out or is covered: a timer must then open nothing.
    bool isOnRunningScene() const { return findAncestor<Scene>() == &runningScene(); }

    /// Scrolls from now on so that the figure stays in the middle, as far as the ground reaches.
    void followWithCamera(MapAvatar& figure);
    void stopCamera();
    /// The nearest position of the ground at which it still covers the screen.
    Point keptOnScreen(Point groundPosition) const;

private:
    void sortByDepth();

    Handle<Node> groundLayer, figureLayer;
    std::map<std::int64_t, Handle<MapAvatar>> avatars;
};

/// The z order at which something that stands on this point is in front of all that stand higher up.
int depthOf(Point onGround);

}  // namespace ink
