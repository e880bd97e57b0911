#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/Activeness.h"
#include "game/state/Destination.h"

namespace ink {

/// What the go button of an activeness task does.
struct DeedJump {
    std::optional<Destination> destination;
    bool closesWindow = false;
    /// Text keys: shown at once, and once the walk has begun.
    std::vector<std::string> tips;
    std::optional<std::string> laterTip;

    bool operator==(const DeedJump&) const = default;
};

DeedJump jumpFor(Deed deed);

}  // namespace ink
