#pragma once

#include <string_view>
#include <vector>

namespace ink {

/// The height of a line of text, in font sizes.
constexpr double LINE_HEIGHT = 1.25;
/// A text must still fit a box that was made from its own measured width.
constexpr double ROUNDING_SLACK = 0.01;

/// Where a text breaks into lines at one font size, in design units.
struct TextLayout {
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        double width = 0;
    };

    std::vector<Line> lines;  ///< Never empty: an empty text has one empty line.
    double fontSize = 0;
    double width = 0;  ///< Of the longest line.
    bool splitsWord = false;

    double height() const { return static_cast<double>(lines.size()) * fontSize * LINE_HEIGHT; }
};

/// The width of the text on one line.
double textWidth(std::u32string_view text, double fontSize);
double textWidth(std::string_view text, double fontSize);

/// Characters `begin` to `end` of a text, which no line break falls between, as a number and its unit.
struct UnbrokenStretch {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Breaks at line feeds and, when `wrapWidth` is above 0, between words and between Chinese characters, but inside
/// none of the `unbroken` stretches. Closing punctuation never starts a line, and a word is only split when it is
/// wider than a whole line.
TextLayout layoutText(std::u32string_view text, double fontSize, double wrapWidth = 0,
                      const std::vector<UnbrokenStretch>& unbroken = {});

}  // namespace ink
