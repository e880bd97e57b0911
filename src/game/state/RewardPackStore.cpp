/*
 * Tracks the online reward that is pending, as a step and its countdown, and keeps its button
 * marked to match. The reward can be taken once the countdown has stopped.
 */
#include "game/state/RewardPackStore.h"

#include "game/state/RedDots.h"
#include "game/tables/xml_rewardpack.h"

namespace ink {

bool isOnlineRewardsCanGet() {
    return allRewards.onlineRewards && !allRewards.onlineRewards->wait.isRunning();
}

RewardBundle getOnlineRewardsMsg() {
    if (!allRewards.onlineRewards) return {};
    const RewardPackStep* step = findOnlineRewardStep(allRewards.onlineRewards->id);
    return step ? toRewardBundle(step->reward) : RewardBundle{};
}

void awaitOnlineReward(int step, int seconds) {
    allRewards.onlineRewards = {step, Countdown::startingNow(seconds)};
    // Needs the new countdown already stored, because isOnlineRewardsCanGet reads it.
    updateBtnAction(BTN_ONLINEREWARD, isOnlineRewardsCanGet());
    updateBtnCDState();
}

void advanceOnlineReward() {
    constexpr int LAST_STEP = 6;
    auto& pending = allRewards.onlineRewards;
    if (pending && pending->id < LAST_STEP) {
        const int next = pending->id + 1;
        if (const RewardPackStep* step = findOnlineRewardStep(next)) return awaitOnlineReward(next, step->val);
    }
    // Reached after step 6, with nothing pending, or when the table lacks the next step.
    pending.reset();
    updateBtnAction(BTN_ONLINEREWARD, false);
}

}  // namespace ink
