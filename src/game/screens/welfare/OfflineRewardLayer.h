#pragma once

#include "game/toolkit/Window.h"

namespace ink {

struct OfflineRewardState;

/// The ways to take the reward for the days away, side by side. The server grants it; the amounts are only shown.
class OfflineRewardLayer : public Dialog {
public:
    /// Nothing opens while no such reward is pending.
    static void show();

    explicit OfflineRewardLayer(const OfflineRewardState& absence);
};

}  // namespace ink
