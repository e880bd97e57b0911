#pragma once

#include <cstdint>
#include <vector>

namespace ink {

/// The coverage of one character, cropped to its ink.
struct Glyph {
    int left = 0;  ///< Pixels from the pen to the first column.
    int top = 0;   ///< Pixels from the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// Whether the character belongs to a script that is written in squares and without spaces.
bool isIdeographic(char32_t character);

/// Whether the typeface has a glyph for the character; one that it lacks is drawn as an empty box.
bool typefaceDraws(char32_t character);

/// How far the character moves the pen, in font sizes. It does not depend on the window, so neither does any layout.
/// There is one typeface, which covers Chinese and Vietnamese; its Latin letters are set condensed.
double glyphAdvance(char32_t character);

/// The work that rasterising glyphs has taken since the start, in plain glyphs drawn afresh: a contour counts as
/// three, and a glyph found in the cache as none.
std::uint64_t glyphWorkDone();

/// The character at a size in pixels, or its contour when `outline` pixels are asked for. Valid until the next call.
const Glyph& rasteriseGlyph(char32_t character, int pixelSize, int outline = 0);

}  // namespace ink
