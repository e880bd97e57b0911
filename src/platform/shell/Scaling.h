#pragma once

#include "platform/engine/Geometry.h"

/// The engine works in design units and the renderer alone scales them, so these change nothing.
namespace ink {

constexpr double ink_rate_value(double length) {
    return length;
}
constexpr Point ink_rate_position(Point point) {
    return point;
}
constexpr Point ink_rate_position(double x, double y) {
    return {x, y};
}
constexpr Point ink_offset_position(double x, double y) {
    return {x, y};
}
constexpr double ink_offset_x(double x) {
    return x;
}
constexpr double ink_offset_y(double y) {
    return y;
}

}  // namespace ink
