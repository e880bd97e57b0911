/*
 * Shows one line of text with characters cut from a picture page. The constructor reads the font's
 * description and its page, `setText` looks up the characters and sets the size, and `draw` paints
 * the line stored there. Without a usable font or page, a plain `Label` child shows the text
 * instead.
 */
#include "platform/engine/BitmapLabel.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Label.h"
#include "platform/engine/Renderer.h"

namespace ink {
namespace {

constexpr double FALLBACK_FONT_SIZE = 20;

/// The value of ` key=value` or ` key="value"` in a line; empty when it has none.
std::string_view field(std::string_view line, std::string_view key) {
    // The leading space keeps a key from matching the end of a longer one, such as `id` in
    // `grid=5`.
    const std::string marker = fmt::format(" {}=", key);
    const std::size_t start = line.find(marker);
    if (start == std::string_view::npos) return {};

    line.remove_prefix(start + marker.size());
    const bool quoted = line.starts_with('"');
    if (quoted) line.remove_prefix(1);
    // A quoted value may contain spaces: `file="my font.png"` gives `my font.png`. Where no end
    // mark follows, the rest of the line is the value.
    return line.substr(0, line.find_first_of(quoted ? "\"" : " \t\r"));
}

std::optional<BitmapFont> readFont(std::string_view path) {
    const std::optional<std::string> file = assets().resolve(path);
    const std::optional<std::string> description = file ? readFile(*file) : std::nullopt;
    std::optional<BitmapFont> font = description ? BitmapFont::parse(*description) : std::nullopt;
    if (!font) {
        logWarning("the bitmap font {} is {}", path, description ? "broken" : "missing");
        assets().missing.emit(std::string(path));
    }
    return font;
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view description) {
    BitmapFont font;
    bool sound = true;
    for (const std::string_view line : split(description, '\n')) {
        const auto number = [&](std::string_view key) {
            const std::optional<double> value = parseNumber(field(line, key));
            // One missing or malformed number spoils the whole font; later good ones do not make
            // up for it.
            sound = sound && value;
            return value.value_or(0);
        };
        if (line.starts_with("common ")) font.lineHeight = number("lineHeight");
        if (line.starts_with("page ")) font.pageFile = field(line, "file");
        // The space in the prefix keeps a `chars count=95` line from being read as a character.
        if (line.starts_with("char ")) {
            font.characters[static_cast<char32_t>(floorToInt(number("id")))] = {
                {number("x"), number("y"), number("width"), number("height")},
                {number("xoffset"), number("yoffset")},
                number("xadvance")};
        }
    }
    if (!sound || font.lineHeight <= 0 || font.pageFile.empty() || font.characters.empty()) return std::nullopt;
    return font;
}

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontPath) : font(readFont(fontPath)) {
    // The page lies beside the description, whatever folder the downloaded description names.
    if (font) page = assets().texture(Path(fontPath).replace_filename(Path(font->pageFile).filename()).string());
    // From here on `font` alone tells whether the label draws pictures, so it must not be set
    // without a page.
    if (!page) font.reset();
    setAnchor(Anchor::Center);
    setText(text);
}

void BitmapLabel::setText(std::string_view text) {
    text_ = text;
    markChanged();
    if (!font) {
        // The child is made on the first call and reused for later texts.
        Label* plain = findChild<Label>();
        if (!plain) plain = &add<Label>("", FALLBACK_FONT_SIZE).anchored(Anchor::BottomLeft);
        plain->setText(text);
        return setSize(plain->size());
    }
    line.clear();
    double lineWidth = 0;
    for (const char32_t code : toCodePoints(text)) {
        const auto character = font->characters.find(code);
        // A character that the font lacks is left out and takes no width.
        if (character == font->characters.end()) continue;
        line.push_back(character->second);
        lineWidth += character->second.advance;
    }
    // Widths and heights so far are in the page's pixels; the node's size is in units.
    setSize(Size{lineWidth, font->lineHeight} / PICTURE_PIXELS_PER_UNIT);
}

void BitmapLabel::draw(Renderer& renderer) {
    double pen = 0;
    // Without a font `line` stays empty, so neither `font` nor `page` is touched.
    for (const auto& [source, offset, advance] : line) {
        // The font measures its offset down from the top of the line, the node up from the bottom.
        // With a line height of 40, an offset of 5 and a glyph 30 high, the glyph's lower edge is
        // at 40 - 5 - 30 = 5.
        const Point corner{pen + offset.x, font->lineHeight - offset.y - source.height};
        const Rect target{corner / PICTURE_PIXELS_PER_UNIT, source.size() / PICTURE_PIXELS_PER_UNIT};
        renderer.draw(*page, source, target, {.color = color()});
        // The pen moves by the advance, not by the glyph's width, which matches the sum made in
        // `setText`.
        pen += advance;
    }
}

}  // namespace ink
