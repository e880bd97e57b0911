#include "game/state/RewardBoxes.h"

#include <set>
#include <utility>

#include "game/formulas/config.h"
#include "game/protocol/Dispatch.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {
namespace {

struct PaidBox {
    RewardBoxId id;
    double price{};
};

auto& openedBoxes = roleStore<std::set<RewardBoxId>>();
auto& awaitedBox = roleStore<std::optional<PaidBox>>();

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

void requestPaidBox(RewardBoxId id) {
    awaitedBox = PaidBox{id, nextBoxPrice(id.reward)};
    send(Packet_C2S_ForceApplyReward{.id = id.reward, .box_id = static_cast<std::int8_t>(id.box)});
}

void forceOpenBoxResult(ForceApplyResult result) {
    const auto paid = std::exchange(awaitedBox, std::nullopt);
    if (!paid || result != ForceApplyResult::Opened) return;
    spendGold(paid->price);
    markOpened(paid->id);
}

}  // namespace ink
