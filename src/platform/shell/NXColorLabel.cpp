/*
 * Replaces the text of one run by handing the label a changed copy of its whole list, and builds
 * labels bound to a box.
 */
#include "platform/shell/NXColorLabel.h"

namespace ink {

void NXColorLabel::setStringAtIndex(std::string_view text, std::size_t index) {
    if (index >= runs().size() || runs()[index].text == text) return;

    std::vector<TextRun> parts = runs();
    parts[index].text = text;
    setRuns(std::move(parts));
}

NXMulColorLabel::NXMulColorLabel(std::vector<TextRun> parts, double fontSize, Size box)
    : NXColorLabel(std::move(parts), fontSize) {
    boxed(box);
}

}  // namespace ink
