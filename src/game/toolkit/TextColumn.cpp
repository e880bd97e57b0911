/*
 * Stacks items downward by a running depth: each stands at minus the depth, then adds its height
 * and gap to it. Finishing lifts their shared node by the content's height, which brings depth 0
 * to the content's top.
 */
#include "game/toolkit/TextColumn.h"

#include <algorithm>

namespace ink {

TextColumn::TextColumn(Size view, double margin)
    : ScrollView(view, Scrolling::Vertical), rightMargin(margin), texts(content().add()) {}

Label& TextColumn::addText(const std::string& text, double fontSize, Color color, double indent, double gapBelow) {
    return place(texts->add<Label>(text, fontSize, color), indent, gapBelow);
}

Label& TextColumn::addText(std::vector<TextRun> runs, double fontSize, double indent, double gapBelow) {
    return place(texts->add<Label>(std::move(runs), fontSize), indent, gapBelow);
}

Node& TextColumn::addSpace(double height, double gapBelow) {
    Node& space = texts->add(Size{width(), height}).anchored(Anchor::TopLeft).at(0, -depth);
    depth += height + gapBelow;
    return space;
}

Label& TextColumn::place(Label& label, double indent, double gapBelow) {
    label.anchored(Anchor::TopLeft).at(indent, -depth);
    // The height is read after wrapping, which decides the number of lines. Without a set width, a
    // view of 371 with indent 16 and no margin wraps at 355.
    depth += label.wrapped(wrapWidth.value_or(width() - indent - rightMargin)).height() + gapBelow;
    return label;
}

void TextColumn::finish() {
    // At least the view's height, so a short column still starts at the top: depth 80 in a view of
    // 116 gives 116.
    const double height = std::max(depth, this->height());
    texts->setY(height);
    setContentSize({width(), height});
    setDraggable(depth > this->height());
    scrollToStart();
}

}  // namespace ink
