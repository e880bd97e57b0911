/*
 * Holds the colour lists and turns colours into text and back. Inner-force levels are first
 * reduced to a tier, which then serves as an index into the item colours.
 */
#include "game/formulas/Colors.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace ink {

const List<Color, 0> ItemColorList{{255, 255, 255}, {51, 204, 255}, {102, 255, 51}, {128, 0, 255},
                                   {255, 128, 0},   {153, 0, 0},    {255, 204, 0},  {255, 255, 255}};

const List<Color, 0> GangColorList{{255, 255, 255}, {51, 204, 255}, {102, 255, 51}, {255, 0, 0}};

Color qualityColor(int quality) {
    const Color* color = ItemColorList.find(quality);
    return color ? *color : Color::WHITE;
}

int InnerQuality(int innerForceLevel) {
    constexpr int LEVELS_PER_TIER = 10;
    constexpr int TOP_TIER = 4;
    // Levels count from 1, so 10 is still tier 0 and 11 starts tier 1; from 41 on the tier stays
    // 4. Level 0 and below count as 1.
    return std::min((std::max(innerForceLevel, 1) - 1) / LEVELS_PER_TIER, TOP_TIER);
}

Color colorByInnerLevel(int innerForceLevel) {
    return ItemColorList.at(InnerQuality(innerForceLevel));
}

std::string colorToHex(Color color, bool forMarkup) {
    return fmt::format("{}{:02x}{:02x}{:02x}", forMarkup ? "#" : "0x", color.r, color.g, color.b);
}

std::optional<Color> colorToccc3Type(std::string_view text) {
    constexpr std::size_t DIGITS = 6;
    constexpr std::size_t LONGEST_PREFIX = 2;
    if (text.size() < DIGITS || text.size() > DIGITS + LONGEST_PREFIX) return Color::RED;

    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // from_chars accepts no "0x", so the digits are taken from the end. It stops at the first
    // character that is not hexadecimal, which leaves `ptr` short of `end`.
    if (std::from_chars(end - DIGITS, end, rgb, 16).ptr != end) return std::nullopt;
    return Color(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff);
}

}  // namespace ink
