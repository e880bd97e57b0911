#include "game/screens/guide/GuideBubble.h"

#include <algorithm>
#include <cmath>

#include "game/tables/xml_NewGuidScript.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size UPRIGHT{86, 40};
constexpr Size SIDEWAYS{96, 30};
constexpr Size CAPTION{75, 24};
/// The part of the picture that its point takes up.
constexpr double POINT_LENGTH = 10;
constexpr double BOB_SECONDS = 0.8;
constexpr double BOB_DISTANCE = 10;

}  // namespace

GuideBubble::GuideBubble(const GuideStep& step) : GuideBubble(step, step.direction) {}

GuideBubble::GuideBubble(const GuideStep& step, GuideDirection direction) {
    const bool upright = direction == GuideDirection::Below || direction == GuideDirection::Above;
    const bool turned = direction == GuideDirection::Below || direction == GuideDirection::Right;
    const Point towardSpot = (upright ? Point{0, -1} : Point{1, 0}) * (turned ? -1 : 1);

    auto& arrow = add<DynamicSprite>(upright ? "UI/ui_4_153_1.png" : "UI/ui_4_153_4.png");
    this->arrow = arrow;
    arrow.sized(upright ? UPRIGHT : SIDEWAYS);
    arrow.anchored(upright ? Point{0.66, turned ? 1 : 0} : turned ? Anchor::Left : Anchor::Right);
    arrow.setFlipY(upright && turned);
    arrow.setFlipX(!upright && turned);
    arrow.add<Label>(step.Caption, 10, Color::BLACK)
        .at(arrow.size().center() - towardSpot * (POINT_LENGTH / 2))
        .boxed(CAPTION);

    bob = (upright ? Point{0, -1} : towardSpot) * BOB_DISTANCE;
    arrow.run(repeatForever(sequence(moveBy(BOB_SECONDS, bob), moveBy(BOB_SECONDS, -bob))));
}

Rect GuideBubble::area() const {
    if (!arrow) return {};
    // The arrow bobs between its place at the spot and `bob` away from it.
    const Size size = arrow->size();
    const Point corner{-arrow->anchor().x * size.width, -arrow->anchor().y * size.height};
    const Rect reach{{std::min(corner.x, corner.x + bob.x), std::min(corner.y, corner.y + bob.y)},
                     Size{size.width + std::abs(bob.x), size.height + std::abs(bob.y)}};
    return toScreenTransform()(reach);
}

}  // namespace ink
