#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The panel on which a gang calls a boss.
struct GangBossLayer {
    /// Shows the busy indicator until the reply to the boss info request opens the panel.
    static void awaitInfo();
};

}  // namespace ink
