#pragma once

#include "game/screens/battle/ResultPopup.h"

namespace ink {

struct PassGateReward;

/// The reward of a cleared story instance. Closing it calls `callback` and drops `passGateReward`.
class InstancePassPopup : public ResultPopup {
public:
    /// Credits the reward, which the player has won, and shows it on `parent`, the instance's scene.
    static Placed<InstancePassPopup>& show(Node& parent, const PassGateReward& reward, std::function<void()> callback);

    InstancePassPopup(const PassGateReward& reward, std::function<void()> callback);
};

}  // namespace ink
