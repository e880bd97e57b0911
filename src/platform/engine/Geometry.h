#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/base/Color.h"

namespace ink {

/// Lets `{column * 40, 12.5}` make a point without a cast.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// A place or a step in design units; y grows upwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Arithmetic auto atX, Arithmetic auto atY)
        : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    double length() const;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto wide, Arithmetic auto high)
        : width(static_cast<double>(wide)), height(static_cast<double>(high)) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(double divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its bottom left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Arithmetic auto atX, Arithmetic auto atY, Arithmetic auto wide, Arithmetic auto high)
        : Rect(Point{atX, atY}, Size{wide, high}) {}
    constexpr Rect(Point corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Point center() const { return origin() + size().center(); }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Point point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    /// The part common to both; empty when they do not meet.
    Rect intersection(const Rect& other) const;
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
};

/// The point of a node that stands at its position, as a fraction of its size.
struct Anchor {
    static constexpr Point TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
    static constexpr Point Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
    static constexpr Point BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
};

/// The screen in design units, whatever the window's size. A place given as a share of the window is that share of
/// `SCREEN`: only the renderer knows the window's pixels, so nothing converts shares or scales places by hand.
inline constexpr Size SCREEN{480, 320};
inline constexpr Point SCREEN_CENTER = SCREEN.center();

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const;
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    /// A collapsed map (scale 0) has no inverse and sends every point far away.
    Transform inverse() const;
};

}  // namespace ink
