/*
 * Lays out text, paints it once into a texture and draws that texture until something makes it
 * stale. Setters that affect the lines go through `arrange`, which drops the picture, computes a
 * new layout for the current shape and sets the node's size. Painting waits until `draw`, which
 * may put it off to a later frame. Runs, code points and line ranges share one index, the position
 * in `characters_`, so they have to be rebuilt together.
 */
#include "platform/engine/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Font.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RunSpacing.h"

namespace ink {
namespace {

constexpr double SMALLEST_FONT_SIZE = 2;
constexpr double SHRINK_STEP = 0.96;
/// From the top of a line, in font sizes: this centres the square of a Chinese character.
constexpr double BASELINE = (LINE_HEIGHT - 1) / 2 + 0.88;
/// Room around the lines for outlines and stacked Vietnamese accents, in font sizes.
constexpr double OVERHANG = 0.3;
constexpr double OUTLINE_WIDTH = 0.06;
constexpr Color OUTLINE_COLOR{24, 16, 10, 230};
/// Every graphics card takes a texture of this side; a longer text is drawn less finely.
constexpr double LONGEST_SIDE = 4096;

bool isBright(Color color) {
    constexpr int DARKEST_OUTLINED = 176;
    // The strongest channel decides, so a pure red of 255 counts as bright although its luminance
    // is low.
    return std::max({color.r, color.g, color.b}) >= DARKEST_OUTLINED;
}

Color multiplied(Color color, Color tint) {
    // The tint's alpha is left out here because `draw` applies the node's alpha to the finished
    // picture; using it here too would fade the text twice.
    return {color.r * tint.r / 255, color.g * tint.g / 255, color.b * tint.b / 255, color.a};
}

/// Pure purple, blue and dark red vanish on a dark panel, so they are thinned with white. Inks stay as they are.
Color legible(Color color) {
    constexpr double DIMMEST = 110;
    const auto [weakest, strongest] = std::minmax({color.r, color.g, color.b});
    const double luminance = 0.21 * color.r + 0.72 * color.g + 0.07 * color.b;
    // Dark inks, colours already pale in their weakest channel and colours bright enough pass
    // unchanged.
    if (strongest < 150 || weakest > 32 || luminance >= DIMMEST) return color;

    // Mixing in this share of white lifts the luminance to `DIMMEST`. Pure blue has 17.85, so the
    // share is 92.15 / 237.15, about 0.39, and the result is (99, 99, 255).
    const double white = (DIMMEST - luminance) / (255 - luminance);
    const auto thinned = [white](int channel) { return floorToInt(channel + (255 - channel) * white); };
    return {thinned(color.r), thinned(color.g), thinned(color.b), color.a};
}

int nearestPixel(double value) {
    return floorToInt(value + 0.5);
}

/// The share of the spare room that lies before the text.
double leadingShare(auto alignment) {
    // Relies on the order of the enumerators in both alignment types: 0, 1 and 2 become 0, 0.5 and
    // 1.
    return static_cast<int>(alignment) / 2.0;
}

TextLayout shrinkToWidth(std::u32string_view text, double fontSize, double width) {
    TextLayout layout = layoutText(text, fontSize);
    if (layout.width <= width) return layout;
    // One proportional step is enough for a single measure: size 12 at width 120, fitted to 80,
    // becomes 8. The lower bound wins over the width, so a very long text can still be too wide.
    return layoutText(text, std::max(SMALLEST_FONT_SIZE, fontSize * width / layout.width));
}

TextLayout shrinkToBox(std::u32string_view text, double fontSize, Size box,
                       const std::vector<UnbrokenStretch>& unbroken) {
    TextLayout layout = layoutText(text, fontSize, box.width, unbroken);
    const auto fits = [&] {
        // The blank half of the leading above the first line and below the last may stick out of
        // the box; only the part with letters has to fit.
        const double inkedHeight = layout.height() - (LINE_HEIGHT - 1) * layout.fontSize;
        // An address or the like may be split, but a little shrinking is better than a broken word.
        const bool readable = !layout.splitsWord || layout.fontSize < fontSize * 0.7;
        return readable && inkedHeight <= box.height && layout.width <= box.width + ROUNDING_SLACK;
    };
    while (!fits() && layout.fontSize > SMALLEST_FONT_SIZE) {
        // Lines are broken anew at each size, because smaller text may need fewer of them; the
        // height does not simply scale with the font.
        layout = layoutText(text, layout.fontSize * SHRINK_STEP, box.width, unbroken);
    }
    return layout;
}

/// Fills the strokes' soft edges a little: without it, small text inside an outline looks spindly.
int weighted(int coverage) {
    // Both ends stay fixed, 0 at 0 and 255 at 255, while the middle rises most: 128 becomes 128 +
    // 63 = 191.
    return coverage + coverage * (255 - coverage) / 255;
}

void paintGlyph(Canvas& canvas, const Glyph& glyph, int penX, int baseline, Color color) {
    const std::uint8_t* coverage = glyph.coverage.data();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // Canvas rows run downwards while `glyph.top` counts upwards from the baseline, hence
            // the subtraction. The coverage pointer moves on once per pixel, row by row.
            canvas.blend(penX + glyph.left + x, baseline - glyph.top + y, color, weighted(*coverage++));
        }
    }
}

std::function<void(std::vector<TextRun>&)>& runSpacing() {
    // A function-local static exists from its first use, whichever source file asks first. It
    // stays empty until `setRunSpacing` fills it.
    static std::function<void(std::vector<TextRun>&)> spacing;
    return spacing;
}

}  // namespace

void setRunSpacing(std::function<void(std::vector<TextRun>&)> spacing) {
    runSpacing() = std::move(spacing);
}

Label::Label(std::string_view text, double fontSize, Color color)
    : Label(std::vector{TextRun{std::string(text), Color::WHITE}}, fontSize) {
    // The run stays white and the node carries the colour, so `setText` can replace the run
    // without losing the colour.
    Node::setColor(color);
}

Label::Label(std::vector<TextRun> runs, double fontSize) : fontSize_(fontSize) {
    setAnchor(Anchor::Center);
    setRuns(std::move(runs));
}

void Label::setText(std::string_view text) {
    // Equal letters are not enough to skip the work: a text of several coloured runs has to become
    // one white run even when its wording stays the same.
    const bool isPlain = runs_.size() == 1 && runs_.front().color == Color::WHITE;
    if (isPlain && text == text_) return;
    setRuns({{std::string(text), Color::WHITE}});
}

void Label::setRuns(std::vector<TextRun> runs) {
    // The hook changes the runs before they are stored, so `runs()` and `text()` include whatever
    // it did. A single run has no neighbour to be spaced from and skips it.
    if (runs.size() > 1 && runSpacing()) runSpacing()(runs);
    runs_ = std::move(runs);
    text_.clear();
    characters_.clear();
    unbroken_.clear();
    for (const TextRun& run : runs_) {
        text_ += run.text;
        // Stretches are counted in code points, not bytes, to match the indices of the layout.
        const std::size_t begin = characters_.size();
        characters_ += toCodePoints(run.text);
        if (run.unbroken) unbroken_.push_back({begin, characters_.size()});
    }
    arrange();
}

void Label::setFontSize(double fontSize) {
    fontSize_ = fontSize;
    arrange();
}

Label& Label::fitted(double width) {
    return reshape(Shape::Fitted, {width, 0});
}

Label& Label::wrapped(double width, Align align) {
    align_ = align;
    return reshape(Shape::Wrapped, {width, 0});
}

Label& Label::boxed(Size box, Align align, VerticalAlign vertical) {
    align_ = align;
    vertical_ = vertical;
    return reshape(Shape::Boxed, box);
}

Label& Label::aligned(Align align) {
    align_ = align;
    // The alignment moves lines within the label but changes neither line breaks nor size, so
    // repainting is enough and no new layout is needed.
    picture_.reset();
    markChanged();
    return *this;
}

Label& Label::withoutOutline() {
    outlined_ = false;
    picture_.reset();
    markChanged();
    return *this;
}

void Label::setSize(Size box) {
    reshape(Shape::Boxed, box);
}

void Label::setColor(Color tint) {
    // The tint is baked into the pixels. The comparison has to come before the base class stores
    // the new colour.
    if (tint != color()) picture_.reset();
    Node::setColor(tint);
}

Label& Label::reshape(Shape shape, Size limit) {
    // A limit of 0 is one that is not known yet, or not wanted.
    if (shape == Shape::Boxed && limit.height <= 0) shape = Shape::Wrapped;
    // Without a usable width the label falls back to its natural size, whatever shape was asked
    // for.
    shape_ = limit.width > 0 ? shape : Shape::Free;
    limit_ = limit;
    arrange();
    return *this;
}

void Label::arrange() {
    picture_.reset();
    markChanged();
    switch (shape_) {
        case Shape::Free: layout_ = layoutText(characters_, fontSize_); break;
        case Shape::Fitted: layout_ = shrinkToWidth(characters_, fontSize_, limit_.width); break;
        case Shape::Wrapped: layout_ = layoutText(characters_, fontSize_, limit_.width, unbroken_); break;
        case Shape::Boxed: layout_ = shrinkToBox(characters_, fontSize_, limit_, unbroken_); break;
    }
    const bool fillsWidth = shape_ == Shape::Wrapped || shape_ == Shape::Boxed;
    // Has to be the base class's version: the label's own `setSize` means `boxed` and would come
    // straight back here through `reshape`.
    Node::setSize(
        {fillsWidth ? limit_.width : layout_.width, shape_ == Shape::Boxed ? limit_.height : layout_.height()});
}

Point Label::lineCorner(std::size_t line) const {
    // In a box 40 high, 20 of lines in the middle start at 40 - 20 * 0.5 = 30. Lines higher than
    // the box make the spare room negative, and centred text then spills equally at both ends.
    const double top = height() - (height() - layout_.height()) * leadingShare(vertical_);
    return {(width() - layout_.lines[line].width) * leadingShare(align_),
            top - static_cast<double>(line) * layout_.fontSize * LINE_HEIGHT};
}

Point Label::characterPosition(std::size_t index) const {
    // The search runs backwards, so an index at which a line begins belongs to that line and not
    // to the end of the one before. It needs a layout with at least one line.
    std::size_t line = layout_.lines.size() - 1;
    while (layout_.lines[line].begin > index) --line;

    const std::size_t begin = layout_.lines[line].begin;
    const double before = textWidth(std::u32string_view(characters_).substr(begin, index - begin), layout_.fontSize);
    return lineCorner(line) + Point{before, -layout_.fontSize * LINE_HEIGHT / 2};
}

Rect Label::linesArea() const {
    const Point corner{(width() - layout_.width) * leadingShare(align_), lineCorner(0).y - layout_.height()};
    return {corner, Size{layout_.width, layout_.height()}};
}

Rect Label::paintedArea() const {
    const double margin = layout_.fontSize * OVERHANG;
    const Rect lines = linesArea();
    return {lines.origin() - Point{margin, margin}, Size{lines.width + 2 * margin, lines.height + 2 * margin}};
}

Rect Label::letterArea() const {
    const double leading = (LINE_HEIGHT - 1) * layout_.fontSize;
    const Rect lines = linesArea();
    return {lines.origin() + Point{0, leading / 2}, Size{lines.width, lines.height - leading}};
}

bool Label::spillsOutOfBox() const {
    if (shape_ == Shape::Free) return false;
    const double inkedHeight = layout_.height() - (LINE_HEIGHT - 1) * layout_.fontSize;
    const bool tooHigh = shape_ == Shape::Boxed && inkedHeight > limit_.height + ROUNDING_SLACK;
    return tooHigh || layout_.width > limit_.width + ROUNDING_SLACK;
}

void Label::draw(Renderer& renderer) {
    if (characters_.empty()) return;

    const Rect area = paintedArea();
    // The picture is also stale when the renderer's resolution has changed since it was painted,
    // even if the text has not.
    if (!picture_ || rasterisedAt_ != renderer.pixelsPerUnit()) {
        // Rows far down a list wait until they are scrolled into view.
        if (!toScreenTransform()(area).intersects({{}, SCREEN})) return;
        if (renderer.mayRasteriseText()) {
            rasterise(renderer.pixelsPerUnit());
        } else {
            // A later frame brings it; until then a picture at another resolution stands in.
            renderer.leaveOutText();
            if (!picture_) return;
        }
    }
    const Size size = picture_->size();
    // The picture's size comes from whole pixels and may differ slightly from the area, so it
    // hangs from the top edge, from which the baselines are measured as well.
    renderer.draw(*picture_, {Point{area.x, area.top() - size.height}, size},
                  {.color = Color::WHITE.withAlpha(color().a)});
}

void Label::rasterise(double pixelsPerUnit) {
    const Rect area = paintedArea();
    // The longer side is held to the limit: an area 3000 units wide at 2 pixels per unit is
    // painted at 4096 / 3000, about 1.37.
    const double density = std::min(pixelsPerUnit, LONGEST_SIDE / std::max(area.width, area.height));
    Canvas canvas(nearestPixel(area.width * density), nearestPixel(area.height * density));
    if (outlined_) {
        // Outlines of the whole text go first; painted letter by letter, an outline would cover
        // the edge of the letter before it.
        paintGlyphs(canvas, density, std::max(1, nearestPixel(layout_.fontSize * density * OUTLINE_WIDTH)));
    }
    paintGlyphs(canvas, density, 0);
    picture_ = canvas.toTexture(density);
    // Keeps the requested resolution, not the reduced density. Otherwise a very long text would
    // look stale to `draw` again and again.
    rasterisedAt_ = pixelsPerUnit;
}

void Label::paintGlyphs(Canvas& canvas, double density, int outline) const {
    std::vector<Color> colors;
    for (const TextRun& run : runs_) {
        const Color shown = multiplied(run.color, color());
        // One colour per code point, so that `colors` and `characters_` can be read with the same
        // index.
        colors.insert(colors.end(), toCodePoints(run.text).size(), outlined_ ? legible(shown) : shown);
    }

    const Rect area = paintedArea();
    const int pixelSize = std::max(1, nearestPixel(layout_.fontSize * density));
    for (std::size_t line = 0; line < layout_.lines.size(); ++line) {
        const Point corner = lineCorner(line);
        const int baseline = nearestPixel((area.top() - corner.y + layout_.fontSize * BASELINE) * density);
        double pen = corner.x - area.x;
        for (std::size_t i = layout_.lines[line].begin; i < layout_.lines[line].end; ++i) {
            // Dark letters get no outline, but the pen below still has to pass them.
            if (outline == 0 || isBright(colors[i])) {
                paintGlyph(canvas, rasteriseGlyph(characters_[i], pixelSize, outline), nearestPixel(pen * density),
                           baseline, outline > 0 ? OUTLINE_COLOR : colors[i]);
            }
            // The pen stays in unrounded design units and is rounded only for painting, so
            // rounding errors do not add up along the line.
            pen += glyphAdvance(characters_[i]) * layout_.fontSize;
        }
    }
}

}  // namespace ink
