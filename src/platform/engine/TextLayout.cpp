/*
 * Breaks text into lines by adding up glyph advances. layoutText goes from paragraph to paragraph
 * and, when wrapping, asks firstLineLength how much fits, which looks for the last place that
 * mayBreakBetween allows and isInside does not rule out. Lines and unbroken stretches both count
 * positions from the start of the whole text.
 */
#include "platform/engine/TextLayout.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/engine/Font.h"

namespace ink {
namespace {

constexpr std::u32string_view NEVER_STARTS_LINE = U"，。、；：？！）】》」』”’…～%,.;:?!)]";
constexpr std::u32string_view NEVER_ENDS_LINE = U"（【《「『“‘([";

bool mayBreakBetween(char32_t before, char32_t after) {
    // Blanks stay with the word before them; the break comes after the last one.
    if (after == U' ') return false;
    if (NEVER_STARTS_LINE.find(after) != std::u32string_view::npos) return false;
    if (NEVER_ENDS_LINE.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

bool isInside(const std::vector<UnbrokenStretch>& unbroken, std::size_t at) {
    return std::ranges::any_of(unbroken,
                               [at](const UnbrokenStretch& stretch) { return stretch.begin < at && at < stretch.end; });
}

/// How many characters of the paragraph, which starts at `offset` of the text, go on its first line, blanks after
/// the last word included.
std::size_t firstLineLength(std::u32string_view paragraph, std::size_t offset, double fontSize, double wrapWidth,
                            const std::vector<UnbrokenStretch>& unbroken) {
    double width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]) && !isInside(unbroken, offset + i)) lastBreak = i;

        const double advance = glyphAdvance(paragraph[i]) * fontSize;
        width += advance;
        const bool takesRoom = paragraph[i] != U' ' && advance > 0;
        // Blanks may hang over the edge. With advances of 10 and a width of 35, "ab cd" overflows
        // at the c and returns 3, the break after the blank. Without a break it splits at i, which
        // is above 0, so each line takes at least one character and layoutText moves on.
        if (i > 0 && takesRoom && width > wrapWidth + ROUNDING_SLACK) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

}  // namespace

double textWidth(std::u32string_view text, double fontSize) {
    double width = 0;
    for (const char32_t character : text) width += glyphAdvance(character) * fontSize;
    return width;
}

double textWidth(std::string_view text, double fontSize) {
    return textWidth(toCodePoints(text), fontSize);
}

TextLayout layoutText(std::u32string_view text, double fontSize, double wrapWidth,
                      const std::vector<UnbrokenStretch>& unbroken) {
    TextLayout layout{.fontSize = fontSize};
    std::size_t begin = 0;
    // Running at begin == text.size() as well gives an empty text, or one that ends in a line
    // feed, its last empty line.
    while (begin <= text.size()) {
        const std::u32string_view paragraph = text.substr(begin, text.find(U'\n', begin) - begin);
        const std::size_t length =
            wrapWidth > 0 ? firstLineLength(paragraph, begin, fontSize, wrapWidth, unbroken) : paragraph.size();

        std::u32string_view line = paragraph.substr(0, length);
        // Blanks dropped here count neither in the line's end nor in its width, but begin still
        // passes them, as it moves by length.
        if (wrapWidth > 0) line = line.substr(0, line.find_last_not_of(U' ') + 1);
        layout.lines.push_back({begin, begin + line.size(), textWidth(line, fontSize)});
        layout.width = std::max(layout.width, layout.lines.back().width);

        const bool endsParagraph = length == paragraph.size();
        // Such a break comes from firstLineLength's fallback, as its other breaks have passed
        // mayBreakBetween.
        if (!endsParagraph && !mayBreakBetween(paragraph[length - 1], paragraph[length])) layout.splitsWord = true;
        begin += endsParagraph ? length + 1 : length;
    }
    return layout;
}

}  // namespace ink
