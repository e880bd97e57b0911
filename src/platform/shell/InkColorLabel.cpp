#include "platform/shell/InkColorLabel.h"

namespace ink {

void InkColorLabel::setStringAtIndex(std::string_view text, std::size_t index) {
    if (index >= runs().size() || runs()[index].text == text) return;

    std::vector<TextRun> parts = runs();
    parts[index].text = text;
    setRuns(std::move(parts));
}

InkMulColorLabel::InkMulColorLabel(std::vector<TextRun> parts, double fontSize, Size box)
    : InkColorLabel(std::move(parts), fontSize) {
    boxed(box);
}

}  // namespace ink
