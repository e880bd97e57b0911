/*
 * Builds a plate in the middle of the screen with a ring of drops that turns without end, and
 * opens or closes it on the running scene. Opening looks for an existing one first, so repeated
 * calls do not stack.
 */
#include "platform/shell/NativeProgress.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Palette.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {
namespace {

constexpr Size PLATE_SIZE{52, 52};
constexpr int DROPS = 10;
constexpr double RING_RADIUS = 14;
constexpr Size DROP_SIZE{6, 6};
constexpr double SECONDS_PER_TURN = 1;

}  // namespace

NativeProgress::NativeProgress() {
    setZOrder(InkAlertLayer::Z_ORDER - 1);
    setModal(true);
    setTouchPriority(ALERT_TOUCH_PRIORITY + 1);

    Node& ring = add<RoundedBox>(PLATE_SIZE, Palette::PAPER).at(SCREEN_CENTER).add<Node>().at(PLATE_SIZE.center());
    for (int drop = 1; drop <= DROPS; ++drop) {
        // Drops grow and darken around the ring: the first has opacity 25 and about 0.32 of full
        // size, the tenth opacity 255 and full size.
        const double share = static_cast<double>(drop) / DROPS;
        const double angle = 2 * std::numbers::pi * share;
        ring.add<RoundedBox>(DROP_SIZE, BoxStyle{Palette::INK})
            .at(Point{std::sin(angle), std::cos(angle)} * RING_RADIUS)
            .scaled(std::sqrt(share))
            .setOpacity(255 * drop / DROPS);
    }
    ring.run(repeatForever(rotateBy(SECONDS_PER_TURN, 360)));
}

void ink_showProgress() {
    if (!findOpen<NativeProgress>()) runningScene().add<NativeProgress>();
}

void ink_closeProgress() {
    if (auto* progress = findOpen<NativeProgress>()) progress->removeFromParent();
}

}  // namespace ink
