#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/state/RedDots.h"

namespace ink {

/// A button of the welfare hub.
struct WelfareEntry {
    bool isDue;
    int icon;
    const char* word;
    /// Its red dot, if it can have one.
    std::optional<ActivityButton> mark;
    std::function<void()> open;
    bool closesHub = true;
};

/// The buttons that are due now, in the hub's order.
std::vector<WelfareEntry> dueWelfareEntries();

}  // namespace ink
