#include "game/state/RewardBoxes.h"

#include <set>
#include <utility>

#include "game/formulas/config.h"
#include "game/protocol/Dispatch.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {
namespace {

auto& openedBoxes = roleStore<std::set<RewardBoxId>>();
// A paid box asked again after its time-out is answered twice, and no answer names its box: each opens the box of its
// own request.
auto& awaitedBoxes = roleStore<PendingRequestQueue<PaidBox>>();

void markOpened(RewardBoxId id) {
    if (openedBoxes.insert(id).second) rewardBoxOpened.emit(id);
}

}  // namespace

void storePassGateReward(const PassGateReward& reward) {
    std::erase_if(openedBoxes, [&](RewardBoxId id) { return id.reward == reward.id; });
    passGateReward = reward;
}

bool isBoxOpened(RewardBoxId id) {
    return openedBoxes.contains(id);
}

int openBoxCount(std::int64_t reward) {
    return static_cast<int>(std::ranges::count(openedBoxes, reward, &RewardBoxId::reward));
}

double nextBoxPrice(std::int64_t reward) {
    const int open = openBoxCount(reward);
    return open == 0 ? 0 : calcForceOpenCost(open, g_goldconfig.at(FORCE_OPEN_BOX_PRICE));
}

void openFreeBox(RewardBoxId id) {
    send(Packet_C2S_RevPassGateRewardNtf{.id = id.reward, .box_id = static_cast<std::int8_t>(id.box)});
    markOpened(id);
}

bool requestPaidBox(RewardBoxId id, Asker asker) {
    if (!awaitedBoxes.begin({id, std::move(asker)})) return false;
    send(Packet_C2S_ForceApplyReward{.id = id.reward, .box_id = static_cast<std::int8_t>(id.box)});
    return true;
}

bool isPaidBoxAwaited() {
    return awaitedBoxes.isWaiting();
}

std::optional<PaidBox> forceOpenBoxResult(ForceApplyResult result) {
    const auto paid = awaitedBoxes.take();
    if (!paid || result != ForceApplyResult::Opened) return paid;
    // The price of the boxes open as the server opened this one: a second answer pays for one more.
    if (!isBoxOpened(paid->id)) spendGold(nextBoxPrice(paid->id.reward));
    markOpened(paid->id);
    return paid;
}

}  // namespace ink
