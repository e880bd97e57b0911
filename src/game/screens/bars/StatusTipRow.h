#pragma once

#include <string>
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

    struct Flag {
        std::string stem;
        Explanation explain;
        double fontSize = 12;
        Point tipCorner = TIP_CORNER;
    };

    /// The flags that the role's state calls for now, in their order along the row.
    static std::vector<Flag> flagsNow();
    /// Lays the row out anew, but only when other flags are due: a flag under a finger stays. A flag that comes after
    /// the build so takes a slot of its own, rather than the first one, over the flag that already stands there.
    void rebuild();
    void addFlag(const Flag& flag);

    std::vector<std::string> shownStems;
    bool showsDiscountEvent = false;
    int flagCount = 0;
};

}  // namespace ink
