#pragma once

#include "platform/engine/Label.h"

namespace ink {

/// One line of coloured parts.
class InkColorLabel : public Label {
public:
    explicit InkColorLabel(std::vector<TextRun> parts, double fontSize = DEFAULT_FONT_SIZE)
        : Label(std::move(parts), fontSize) {}

    /// Parts count from 0; one that does not exist is ignored.
    void setStringAtIndex(std::string_view text, std::size_t index);
};

/// Coloured parts wrapped into a box.
class InkMulColorLabel : public InkColorLabel {
public:
    explicit InkMulColorLabel(std::vector<TextRun> parts, double fontSize = DEFAULT_FONT_SIZE, Size box = {240, 100});
};

}  // namespace ink
