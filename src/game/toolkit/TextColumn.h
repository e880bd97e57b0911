#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// Texts that wrap, one under another from the top of a vertical scroll view. It drags only when they are longer.
///
///     auto& rules = panel().add<TextColumn>(Size{371, 116}).at(22, 122);
///     for (const char* key : RULE_KEYS) rules.addText(commonText(key), 12, TEXT_PLAIN, 16, 4);
///     rules.finish();
class TextColumn : public ScrollView {
public:
    /// Each text wraps `rightMargin` short of the view's right edge.
    explicit TextColumn(Size view, double rightMargin = 0);

    /// A text whose left edge lies `indent` from the view's, with `gapBelow` of room under it.
    Label& addText(const std::string& text, double fontSize, Color color, double indent, double gapBelow);
    Label& addText(std::vector<TextRun> runs, double fontSize, double indent, double gapBelow);
    /// From now on each text wraps at `width`, wherever its left edge lies.
    void wrapAt(double width) { wrapWidth = width; }
    /// Room before the next text.
    void skip(double room) { depth += room; }
    /// Room in the column for what is not a text: a node as wide as the view and `height` tall, whose origin is its
    /// bottom left.
    Node& addSpace(double height, double gapBelow);

    /// For what goes beside a text, in the same coordinates: the top of the column is at 0, and the texts go down.
    Node& column() const { return *texts; }

    /// Fits the content to the texts, and shows the top. Call it after the last text.
    void finish();

private:
    Label& place(Label& label, double indent, double gapBelow);

    double rightMargin;
    std::optional<double> wrapWidth;
    Handle<Node> texts;
    double depth = 0;
};

}  // namespace ink
