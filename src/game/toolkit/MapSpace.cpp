#include "game/toolkit/MapSpace.h"

#include "game/tables/WalkGrid.h"
#include "platform/engine/Node.h"

namespace ink {

Point changePointToWeb(Point point) {
    return {point.x * WEB_SIZE_W / SCREEN.width, WEB_SIZE_H - point.y * WEB_SIZE_H / SCREEN.height};
}

Point changePointToMobile(Point web) {
    return {web.x * SCREEN.width / WEB_SIZE_W, SCREEN.height - web.y * SCREEN.height / WEB_SIZE_H};
}

Point getMoveToDesPoint(Point walker, Point target) {
    constexpr double DISTANCE = 20;
    // Straight above or below, the two figures would cover each other: stand to one side.
    if (walker.x == target.x) return target + Point{walker.y < target.y ? -DISTANCE : DISTANCE, 0};
    const Point towardsWalker = walker - target;
    return target + towardsWalker * (DISTANCE / towardsWalker.length());
}

}  // namespace ink
