#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Node.h"

namespace ink {

/// A ".fnt" file in its text form, with one page. All figures are pixels of that page, from its top left.
struct BitmapFont {
    struct Character {
        Rect source;
        Point offset;
        double advance = 0;
    };

    /// Nothing when the description is broken.
    static std::optional<BitmapFont> parse(std::string_view description);

    std::string pageFile;
    double lineHeight = 0;
    std::map<char32_t, Character> characters;
};

/// One line set in a bitmap font, anchored at its centre. Characters that the font lacks are left out.
/// A missing or broken font is reported, and the text is then shown in the ordinary typeface.
class BitmapLabel : public Node {
public:
    BitmapLabel(std::string_view text, std::string_view fontPath);

    void setText(std::string_view text);
    std::string shownText() const override { return font ? text_ : std::string(); }

protected:
    void draw(Renderer& renderer) override;

private:
    std::optional<BitmapFont> font;
    std::shared_ptr<const class Texture> page;
    std::string text_;
    std::vector<BitmapFont::Character> line;
};

}  // namespace ink
