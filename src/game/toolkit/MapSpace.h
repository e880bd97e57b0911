#pragma once

#include "platform/engine/Geometry.h"

/// The server places figures in "web" space: 1280 by 768, from the top left, y growing downwards.
namespace ink {

class Node;

Point changePointToWeb(Point point);
Point changePointToMobile(Point web);

/// Where a figure that walks from `walker` stops in front of `target`.
Point getMoveToDesPoint(Point walker, Point target);

inline double ink_percent_rate_x(double percent) {
    return SCREEN.width * percent / 100;
}
inline double ink_percent_rate_y(double percent) {
    return SCREEN.height * percent / 100;
}

}  // namespace ink
