#pragma once

#include <vector>

#include "platform/engine/Label.h"

namespace ink {

/// The small buttons along the foot of the status bar. Each stands for a boon or an event, and explains it.
class StatusTipRow : public Node {
public:
    StatusTipRow();

private:
    using Explanation = std::function<std::vector<TextRun>()>;

    /// Where an explanation's lower left corner stands, unless its flag says otherwise.
    static constexpr Point TIP_CORNER{70, 210};

    void rebuild();
    void addFlag(std::string_view stem, Explanation explain, double fontSize = 12, Point tipCorner = TIP_CORNER);

    int flagCount = 0;
};

}  // namespace ink
