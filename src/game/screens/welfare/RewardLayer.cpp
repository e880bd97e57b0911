#include "game/screens/welfare/RewardLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void RewardLayer::show(const RewardBundle&, std::function<void()> onClaim, Closing) {
    notBuilt("reward popup");
    // The story cannot go on without the claim.
    onClaim();
}

void RewardLayer::afterReward(bool) {
    notBuilt("reward popup");
}

}  // namespace ink
