#pragma once

#include "game/protocol/InstanceRecords.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The players who have beaten an opponent; a tap replays the fight of one.
class StrategyLayer : public Dialog {
public:
    static void show(const std::string& opponent, const std::vector<StrategyEntry>& players);

    StrategyLayer(const std::string& opponent, const std::vector<StrategyEntry>& players);
};

}  // namespace ink
