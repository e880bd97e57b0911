/*
 * A colour of four 8-bit channels, opaque white unless told otherwise, with a few named constants
 * that are usable at compile time.
 */
#pragma once

#include <cstdint>

namespace ink {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    // Channels are cut to their low eight bits, not clamped: 256 becomes 0 and -1 becomes 255.
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(static_cast<std::uint8_t>(red)),
          g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)),
          a(static_cast<std::uint8_t>(alpha)) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }

    // Only declared here, because the type is still incomplete inside its own body.
    static const Color WHITE, BLACK, GREY, RED, GREEN, BLUE, YELLOW, ORANGE;
};

inline constexpr Color Color::WHITE{255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::GREY{166, 166, 166};
inline constexpr Color Color::RED{255, 0, 0};
inline constexpr Color Color::GREEN{0, 255, 0};
inline constexpr Color Color::BLUE{0, 0, 255};
inline constexpr Color Color::YELLOW{255, 255, 0};
inline constexpr Color Color::ORANGE{255, 128, 0};

}  // namespace ink
