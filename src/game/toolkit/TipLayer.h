#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Label.h"

namespace ink {

/// A box that stays until a touch begins outside it. That touch goes on to whatever lies there.
class FloatingBox : public Node {
public:
    FloatingBox();

    /// A touch on the box closes it too, and goes on likewise.
    FloatingBox& closeOnAnyTouch() {
        anyTouchCloses = true;
        return *this;
    }
    /// How far a box that is brought onto the screen keeps from its edges, so that its frame never runs against one.
    static constexpr double EDGE_GAP = 4;

    /// Moves it as little as brings all of it onto the screen, `edgeGap` from its edges where it fits so.
    void keepOnScreen(double edgeGap = EDGE_GAP);
    /// Puts it over the control that it explains, or under it where there is no room, or beside it where there is
    /// none either.
    void placeNear(const Node& control);

protected:
    Claim onTouchBegan(const Touch& touch) override;

private:
    bool anyTouchCloses = false;
};

struct TipStyle {
    double fontSize = 8;
    /// Longer lines wrap.
    double width = SCREEN.width / 2;
    /// The box's own size, with its text in the middle; a text too wide for it widens it. Without one the box fits its
    /// text.
    std::optional<Size> box;
    /// Without a box, the box fits its text but is never narrower than this.
    double leastWidth = 0;
};

/// The small explanation boxes. Each `show` opens one on the running scene, for the caller to position.
class TipLayer : public FloatingBox {
public:
    using Line = std::vector<TextRun>;

    /// One text. Its position is the middle of its bottom edge; that of the other forms, their bottom left corner.
    static TipLayer& show(const std::string& text, Color color = Color::WHITE, TipStyle style = {});
    /// A line for each entry.
    static TipLayer& showMsgListTip(const std::vector<TextRun>& lines, TipStyle style = {});
    /// One line of coloured pieces, which never wraps, in a box that fits it.
    static TipLayer& showTipEX(const Line& pieces, double fontSize = TipStyle().fontSize);
    /// The same line in a box `leastWidth` wide, or as wide as a longer line.
    static TipLayer& showRow(const Line& pieces, double leastWidth, double fontSize = TipStyle().fontSize);
    /// Lines of coloured pieces, which never wrap.
    static TipLayer& showTipHVEX(const std::vector<Line>& lines, double fontSize = TipStyle().fontSize);

    TipLayer(const std::vector<Line>& lines, TipStyle style, double margin = 4);
};

}  // namespace ink
