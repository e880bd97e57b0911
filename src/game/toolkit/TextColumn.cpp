#include "game/toolkit/TextColumn.h"

#include <algorithm>

namespace ink {

TextColumn::TextColumn(Size view, double margin)
    : ScrollView(view, Scrolling::Vertical), rightMargin(margin), texts(content().add()) {}

Label& TextColumn::addText(const std::string& text, double fontSize, Color color, double indent, double gapBelow) {
    Label& label = texts->add<Label>(text, fontSize, color).anchored(Anchor::TopLeft).at(indent, -depth);
    depth += label.wrapped(width() - indent - rightMargin).height() + gapBelow;
    return label;
}

void TextColumn::finish() {
    const double height = std::max(depth, this->height());
    texts->setY(height);
    setContentSize({width(), height});
    setDraggable(depth > this->height());
    scrollToStart();
}

}  // namespace ink
