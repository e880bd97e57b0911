#pragma once

#include <string>

#include "platform/engine/Geometry.h"

/// The rules of the bird-hunt field in numbers: where the birds fly, where the bow points and where an arrow ends.
/// Points are in the field's frame, whose origin is the field's lower-left corner on the screen.
namespace ink {

inline constexpr int BIRD_WAY_COUNT = 10;
inline constexpr int MOST_BIRDS_SHOWN = 8;
/// The field's place and size on the screen.
inline constexpr Rect HUNT_FIELD{4, 21, 471.5, 259};
/// The bow's pivot, where every arrow starts.
inline constexpr Point BOW_PIVOT{238, 45};
inline constexpr int MAXARROWNUM = 999;

struct BirdWay {
    Point startPos, endPos;

    double length() const { return (endPos - startPos).length(); }
    /// Ways 1 to 5 fly to the right, 6 to 10 to the left.
    bool toTheRight() const { return endPos.x > startPos.x; }
};

/// Way 1 to 10.
BirdWay birdWay(int way);

/// Where a touch aims: below the pivot's height it is raised just above it.
Point aimPoint(Point touch);
/// The bow's rotation toward the aimed point, clockwise in degrees, 0 straight up; within [-90, 90]: a point level
/// with the pivot aims along the level toward its own side.
double bowRotation(Point aimed);
/// Where an arrow shot at the aimed point leaves the field.
Point arrowEnd(Point aimed);
/// The tip of an arrow in flight from the pivot toward `end`, `length` ahead of its position.
Point arrowTip(Point position, Point end, double length);

/// "  1天  2时  3分  4秒": days, hours, minutes and seconds, each number at least two wide.
std::string huntTimeText(int seconds);

/// How many arrows the purchase may hold: what the money pays, at least 1, and no more than the quiver takes.
int mostArrowsToBuy(double money, double price, int held);

}  // namespace ink
