#pragma once

#include "game/screens/battle/ResultPopup.h"

namespace ink {

struct UnreceivedReward;

/// The boxes of an instance reward that the player left unopened in an earlier login. Leaving it gives up the rest.
class UnclaimedRewardPopup : public ResultPopup {
public:
    UnclaimedRewardPopup(const UnreceivedReward& reward, std::function<void()> onLeft);
};

}  // namespace ink
