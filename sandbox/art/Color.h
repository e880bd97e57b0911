#pragma once

#include <string_view>

namespace ink::sandbox::paint {

/// A colour with straight alpha, every part from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color rgb(unsigned value) {
        return {(value >> 16 & 0xff) / 255.0, (value >> 8 & 0xff) / 255.0, (value & 0xff) / 255.0};
    }

    /// A palette name or "#rrggbb", optionally followed by an opacity in percent: "gold%40".
    static Color parse(std::string_view text);

    constexpr Color mix(Color other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
    }
    constexpr Color lighter(double share) const { return mix({1, 0.98, 0.9}, share); }
    constexpr Color darker(double share) const { return mix({0.07, 0.04, 0.05}, share); }
    constexpr Color alpha(double share) const { return {r, g, b, a * share}; }
};

inline constexpr Color INK = Color::rgb(0x1d1512);
inline constexpr Color LACQUER = Color::rgb(0x33241d);
inline constexpr Color PAPER = Color::rgb(0xecdcb6);
inline constexpr Color GOLD = Color::rgb(0xdcb158);
inline constexpr Color CINNABAR = Color::rgb(0xb23a2a);
inline constexpr Color WHITE = Color::rgb(0xfffaf0);

}  // namespace ink::sandbox::paint
