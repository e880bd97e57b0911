#pragma once

#include "game/screens/battle/ResultPopup.h"

namespace ink {

struct PassGateReward;

/// The reward of a cleared story instance. Add it to the instance's screen: it credits the reward at once, and
/// closing it calls `callback` and drops `passGateReward`.
class InstancePassPopup : public ResultPopup {
public:
    InstancePassPopup(const PassGateReward& reward, std::function<void()> callback);
};

}  // namespace ink
