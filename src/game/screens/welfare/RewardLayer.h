#pragma once

#include <functional>

#include "game/state/RewardBundle.h"

namespace ink {

/// The popup that lists a reward, with the button that claims it.
struct RewardLayer {
    enum class Closing { Allowed, NotAllowed };

    static void show(const RewardBundle& reward, std::function<void()> onClaim, Closing closing = Closing::Allowed);
    /// Closes it, after the icons have flown to their bars if `fly` is set.
    static void afterReward(bool fly);
};

}  // namespace ink
