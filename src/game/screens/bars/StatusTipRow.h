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

    void rebuild();
    void addFlag(std::string_view stem, Explanation explain, double fontSize = 12);

    int flagCount = 0;
};

}  // namespace ink
