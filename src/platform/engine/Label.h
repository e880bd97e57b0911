#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/TextLayout.h"

namespace ink {

class Canvas;
class Texture;

inline constexpr double DEFAULT_FONT_SIZE = 12;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A stretch of text in one colour; an `unbroken` one, such as an amount and its unit, is never split across lines.
struct TextRun {
    std::string text;
    Color color;
    bool unbroken = false;
};

/// Text, anchored at its centre, whose size is that of the text unless it is `wrapped` or `boxed`.
/// Bright text gets a dark outline, so that it can be read over any art.
///
///     add<Label>(name, 11, Color::YELLOW).at(20, 40).anchored(Anchor::Left).fitted(80);
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, double fontSize = DEFAULT_FONT_SIZE, Color color = Color::WHITE);
    explicit Label(std::vector<TextRun> runs, double fontSize = DEFAULT_FONT_SIZE);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const std::vector<TextRun>& runs() const { return runs_; }
    /// The node's colour multiplies those of the runs.
    void setRuns(std::vector<TextRun> runs);
    void setFontSize(double fontSize);

    /// Shrinks this text and all later ones until they are no wider than `width`.
    Label& fitted(double width);
    /// Breaks into lines. The label is `width` wide and as high as its lines.
    Label& wrapped(double width, Align align = Align::Left);
    /// Breaks into lines and shrinks until they fit. The label is as large as the box.
    Label& boxed(Size box, Align align = Align::Center, VerticalAlign vertical = VerticalAlign::Middle);
    Label& aligned(Align align);
    Label& withoutOutline();

    /// Its lines, and the font size after any shrinking.
    const TextLayout& layout() const { return layout_; }
    /// Where its lines' characters stand, from the top of the first line's letters to the foot of the last's, in its
    /// own coordinates.
    Rect letterArea() const;
    /// Whether its lines are larger than its box even at the smallest size, so that they spill out of it.
    bool spillsOutOfBox() const;
    /// The left edge of a character, or the end of the text, at half the height of its line.
    Point characterPosition(std::size_t index) const;

    /// The same as `boxed`, keeping the alignment.
    void setSize(Size box) override;
    void setColor(Color tint) override;
    std::string shownText() const override { return text_; }

protected:
    void draw(Renderer& renderer) override;

private:
    enum class Shape { Free, Fitted, Wrapped, Boxed };

    Label& reshape(Shape shape, Size limit);
    void arrange();
    /// The top left corner of a line.
    Point lineCorner(std::size_t line) const;
    /// The lines' full height and their longest width, in its own coordinates.
    Rect linesArea() const;
    Rect paintedArea() const;
    void rasterise(double pixelsPerUnit);
    void paintGlyphs(Canvas& canvas, double density, int outline) const;

    std::vector<TextRun> runs_;
    std::string text_;
    std::u32string characters_;
    std::vector<UnbrokenStretch> unbroken_;
    double fontSize_;
    Shape shape_ = Shape::Free;
    Size limit_;
    Align align_ = Align::Center;
    VerticalAlign vertical_ = VerticalAlign::Middle;
    bool outlined_ = true;
    TextLayout layout_;
    std::shared_ptr<const Texture> picture_;
    double rasterisedAt_ = 0;
};

}  // namespace ink
