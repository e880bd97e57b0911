#include "game/screens/huntbird/HuntBirdGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/tables/Texts.h"

namespace ink {
namespace {

constexpr double MARGIN = 20;
/// The ways' rows are spread over the field and its margins.
constexpr double ROW_STEP = (HUNT_FIELD.height + 2 * MARGIN) / 6;
/// Ends of the arrows' rectangle: the field's numbers, taken in the field's frame.
constexpr double ARROW_LEFT = HUNT_FIELD.x, ARROW_RIGHT = HUNT_FIELD.x + HUNT_FIELD.width;
constexpr double ARROW_TOP = HUNT_FIELD.y + HUNT_FIELD.height;

Point wayStart(int way) {
    const double column = SCREEN.width / 7;
    if (way <= 5) {
        const double extra = way == 3 ? 0 : 60;
        return {HUNT_FIELD.x - MARGIN - way * column - extra, HUNT_FIELD.y - MARGIN + way * ROW_STEP};
    }
    const int row = way - 5;
    return {HUNT_FIELD.x + HUNT_FIELD.width + MARGIN + (row + 0.5) * column + 60,
            HUNT_FIELD.y - MARGIN + row * ROW_STEP};
}

}  // namespace

BirdWay birdWay(int way) {
    // Each way ends where another starts.
    static constexpr int ENDS[BIRD_WAY_COUNT] = {10, 6, 7, 9, 8, 5, 1, 4, 3, 2};
    if (way < 1 || way > BIRD_WAY_COUNT) throw std::out_of_range("no bird way " + std::to_string(way));
    return {wayStart(way), wayStart(ENDS[way - 1])};
}

Point aimPoint(Point touch) {
    if (touch.y < BOW_PIVOT.y) touch.y = BOW_PIVOT.y + 2;
    return touch;
}

double bowRotation(Point aimed) {
    const Point toward = aimed - BOW_PIVOT;
    // The pivot itself aims straight up.
    if (toward.x == 0 && toward.y == 0) return 0;
    double degrees = std::atan2(toward.y, toward.x) * 180 / std::numbers::pi;
    if (degrees < 0) degrees += 180;
    return 90 - degrees;
}

Point arrowEnd(Point aimed) {
    // The arrow flies along the bow's rotation, so that a touch level with the pivot or on it has a direction too.
    const double radians = bowRotation(aimed) * std::numbers::pi / 180;
    const Point direction{std::sin(radians), std::cos(radians)};
    double reach = std::numeric_limits<double>::infinity();
    if (direction.x < 0) reach = std::min(reach, (ARROW_LEFT - BOW_PIVOT.x) / direction.x);
    if (direction.x > 0) reach = std::min(reach, (ARROW_RIGHT - BOW_PIVOT.x) / direction.x);
    if (direction.y > 0) reach = std::min(reach, (ARROW_TOP - BOW_PIVOT.y) / direction.y);
    if (!std::isfinite(reach)) reach = ARROW_TOP - BOW_PIVOT.y;
    return BOW_PIVOT + direction * reach;
}

Point arrowTip(Point position, Point end, double length) {
    const Point flight = end - BOW_PIVOT;
    const double span = flight.length();
    if (span == 0) return position + Point{0, length};
    return position + flight * (length / span);
}

std::string huntTimeText(int seconds) {
    const int t = std::max(seconds, 0);
    // Each count takes two places, so that the clock keeps its width as it runs down.
    const auto count = [](int value) { return fmt::format("{:>2}", value); };
    return joinWords({count(t / 86400), commonText("APP_TIAN"), count(t / 3600 % 24), commonText("APP_H"),
                      count(t / 60 % 60), commonText("APP_F"), count(t % 60), commonText("APP_S")});
}

int mostArrowsToBuy(double money, double price, int held) {
    const double paid = price > 0 ? money / price : MAXARROWNUM;
    return static_cast<int>(std::floor(std::min(std::max(1.0, paid), static_cast<double>(MAXARROWNUM - held))));
}

}  // namespace ink
