/*
 * Measures and rasterises the characters of one typeface with SDL_ttf, and caches both results.
 * The font is open twice: one handle stays at a large fixed size for advances, the other is set
 * anew for each glyph drawn. Both open at the first call that needs the typeface, which throws if
 * the file cannot be opened.
 */
#include "platform/engine/Font.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace ink {
namespace {

// The index of the face inside the font file.
constexpr long SIMPLIFIED_CHINESE_FACE = 2;
/// Advances are whole pixels, so they are taken at a size where the rounding does not show.
constexpr int MEASURING_SIZE = 500;
// At 72 dots per inch a point is one pixel, so font sizes can be given in pixels.
constexpr unsigned FULL_DPI = 72;
/// Vietnamese takes far more room than Chinese, and the screens were laid out for a condensed face.
constexpr unsigned CONDENSED_DPI = 63;
/// Wider than the typeface's own, which outlines would close up.
constexpr double BLANK_ADVANCE = 0.25;
/// A tab sets what follows it apart, as in "name<tab>+12", by a whole character's room.
constexpr double TAB_ADVANCE = 1;
constexpr std::size_t MAX_CACHED_GLYPHS = 8192;
/// A contour costs about three times as much to draw as the plain glyph.
constexpr std::uint64_t CONTOUR_WORK = 3;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

FontPointer openFont(int hinting) {
    FontPointer font(TTF_OpenFontIndex(INK_FONT_FILE, MEASURING_SIZE, SIMPLIFIED_CHINESE_FACE), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", INK_FONT_FILE, TTF_GetError()));
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

struct Typeface {
    // Must stay the first member: members are built in order and destroyed in reverse, so SDL_ttf
    // starts before the fonts open and quits after they close.
    FontLibrary library;
    FontPointer measuring = openFont(TTF_HINTING_NONE);
    FontPointer drawing = openFont(TTF_HINTING_LIGHT);
    std::unordered_map<char32_t, double> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    std::uint64_t work = 0;
};

// Built on first use. If opening a font throws, the next call tries again.
Typeface& typeface() {
    static Typeface instance;
    return instance;
}

unsigned horizontalDpi(char32_t character) {
    // Latin letters, with the Vietnamese ones up to U+1EF9, lie below the bound and shrink to
    // 63/72 = 0.875 of their width.
    return character < U'\u2000' ? CONDENSED_DPI : FULL_DPI;
}

std::uint8_t coverageAt(const SDL_Surface& surface, int x, int y) {
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    // The pitch is in bytes and a pixel takes four of them; the alpha is the top byte.
    return static_cast<std::uint8_t>(pixels[y * (surface.pitch / 4) + x] >> 24);
}

// Right and bottom lie one past the last ink: columns 3 to 7 give a left of 3 and a width of 5. A
// surface without ink ends with a width and height of 0.
SDL_Rect inkedArea(const SDL_Surface& surface) {
    int left = surface.w;
    int top = surface.h;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverageAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Glyph drawGlyph(TTF_Font* font, char32_t character, int pixelSize, int outline) {
    // The handle keeps its last settings, and the metrics below are wanted without an outline.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSizeDPI(font, pixelSize, horizontalDpi(character), FULL_DPI);
    int bearing = 0;
    int height = 0;
    TTF_GlyphMetrics32(font, character, &bearing, nullptr, nullptr, &height, nullptr);
    // The pen's column within the surface. A bearing of -2 with an outline of 1 puts it at 3, so
    // ink that starts in column 0 gets a left of -3.
    const int penX = std::max(0, -bearing) + outline;
    // A glyph that rises above the font's ascent pushes the baseline down.
    const int baseline = std::max(TTF_FontAscent(font), height) + outline;

    TTF_SetFontOutline(font, outline);
    const SurfacePointer surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    const SDL_Rect area = inkedArea(*surface);
    Glyph glyph{area.x - penX, baseline - area.y, area.w, area.h, {}};
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) glyph.coverage.push_back(coverageAt(*surface, x, y));
    }
    return glyph;
}

}  // namespace

bool isIdeographic(char32_t character) {
    // There is no upper bound, so full-width punctuation such as U+FF0C counts too.
    return character >= U'\u2E80';
}

bool typefaceDraws(char32_t character) {
    return TTF_GlyphIsProvided32(typeface().measuring.get(), character) != 0;
}

double glyphAdvance(char32_t character) {
    if (character == U'\t') return TAB_ADVANCE;
    if (character < U' ') return 0;
    if (character == U' ') return BLANK_ADVANCE;

    Typeface& face = typeface();
    const auto [entry, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // From condensed pixels to font sizes: a Latin advance of 250 gives 250 * 63 / (500 * 72)
        // = 0.4375, an ideograph's 500 gives 1.
        entry->second = static_cast<double>(advance * horizontalDpi(character)) / (MEASURING_SIZE * FULL_DPI);
    }
    return entry->second;
}

std::uint64_t glyphWorkDone() {
    return typeface().work;
}

const Glyph& rasteriseGlyph(char32_t character, int pixelSize, int outline) {
    Typeface& face = typeface();
    // Emptied before the lookup, never after it, so the reference returned below stays good until
    // a later call.
    if (face.glyphs.size() > MAX_CACHED_GLYPHS) face.glyphs.clear();

    const auto [entry, isNew] = face.glyphs.try_emplace({character, pixelSize, outline});
    // Blanks and control characters keep the empty glyph and count as no work.
    if (isNew && character > U' ') {
        entry->second = drawGlyph(face.drawing.get(), character, pixelSize, outline);
        face.work += outline > 0 ? CONTOUR_WORK : 1;
    }
    return entry->second;
}

}  // namespace ink
