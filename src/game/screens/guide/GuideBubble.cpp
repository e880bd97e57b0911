#include "game/screens/guide/GuideBubble.h"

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

GuideBubble::GuideBubble(const GuideStep& step) {
    const bool upright = step.direction == GuideDirection::Below || step.direction == GuideDirection::Above;
    const bool turned = step.direction == GuideDirection::Below || step.direction == GuideDirection::Right;
    const Point towardSpot = (upright ? Point{0, -1} : Point{1, 0}) * (turned ? -1 : 1);

    auto& arrow = add<DynamicSprite>(upright ? "UI/ui_4_153_1.png" : "UI/ui_4_153_4.png");
    arrow.sized(upright ? UPRIGHT : SIDEWAYS);
    arrow.anchored(upright ? Point{0.66, turned ? 1 : 0} : turned ? Anchor::Left : Anchor::Right);
    arrow.setFlipY(upright && turned);
    arrow.setFlipX(!upright && turned);
    arrow.add<Label>(step.Caption, 10, Color::BLACK)
        .at(arrow.size().center() - towardSpot * (POINT_LENGTH / 2))
        .boxed(CAPTION);

    const Point bob = (upright ? Point{0, -1} : towardSpot) * BOB_DISTANCE;
    arrow.run(repeatForever(sequence(moveBy(BOB_SECONDS, bob), moveBy(BOB_SECONDS, -bob))));
}

}  // namespace ink
