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
/// Where an upright arrow's point lies along its edge, from the left.
constexpr double POINT_ALONG = 0.66;

/// How a bubble turned so is drawn about its spot.
struct Shape {
    bool upright;
    bool turned;
    Point towardSpot;
    Size size;
    Point anchor;
    /// How far it bobs from its place at the spot.
    Point bob;

    explicit Shape(GuideDirection direction)
        : upright(direction == GuideDirection::Below || direction == GuideDirection::Above),
          turned(direction == GuideDirection::Below || direction == GuideDirection::Right),
          towardSpot((upright ? Point{0, -1} : Point{1, 0}) * (turned ? -1 : 1)),
          size(upright ? UPRIGHT : SIDEWAYS),
          anchor(upright  ? Point{POINT_ALONG, turned ? 1.0 : 0.0}
                 : turned ? Anchor::Left
                          : Anchor::Right),
          bob((upright ? Point{0, -1} : towardSpot) * BOB_DISTANCE) {}

    /// The arrow lies between its place at the spot and `bob` away from it.
    Rect reach() const {
        const Point corner{-anchor.x * size.width, -anchor.y * size.height};
        return {{std::min(corner.x, corner.x + bob.x), std::min(corner.y, corner.y + bob.y)},
                Size{size.width + std::abs(bob.x), size.height + std::abs(bob.y)}};
    }
};

}  // namespace

GuideBubble::GuideBubble(const GuideStep& step) : GuideBubble(step, step.direction) {}

GuideBubble::GuideBubble(const GuideStep& step, GuideDirection direction) : direction(direction) {
    const Shape shape(direction);
    auto& arrow = add<DynamicSprite>(shape.upright ? "UI/ui_4_153_1.png" : "UI/ui_4_153_4.png");
    this->arrow = arrow;
    arrow.sized(shape.size);
    arrow.anchored(shape.anchor);
    arrow.setFlipY(shape.upright && shape.turned);
    arrow.setFlipX(!shape.upright && shape.turned);
    arrow.add<Label>(step.Caption, 10, Color::BLACK)
        .at(arrow.size().center() - shape.towardSpot * (POINT_LENGTH / 2))
        .boxed(CAPTION);
    arrow.run(repeatForever(sequence(moveBy(BOB_SECONDS, shape.bob), moveBy(BOB_SECONDS, -shape.bob))));
}

Rect GuideBubble::area() const {
    return arrow ? toScreenTransform()(reach(direction)) : Rect{};
}

Rect GuideBubble::reach(GuideDirection direction) {
    return Shape(direction).reach();
}

}  // namespace ink
