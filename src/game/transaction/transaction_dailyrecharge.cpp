#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_dailyrecharge.h"
#include "game/state/MoneyTreeStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

void transaction_DailyRecharge_Infos(const Packet_s2c_DailyRecharge_Infos& reply) {
    if (!moneyTree.query.take()) return;
    moneyTree.info = reply;
    moneyTreeShown.emit();
}

void transaction_DailyRecharge_GetReward(const Packet_s2c_DailyRecharge_GetReward& reply) {
    if (!moneyTree.taking.take() || reply.result != DailyRechargeResult::Done || !moneyTree.info) return;
    moneyTree.info->has_reward = 1;
    dailyRechargeTaken.emit();
}

void transaction_DailyRecharge_Water(const Packet_s2c_DailyRecharge_Water& reply) {
    const bool waitedFor = moneyTree.watering.isWaiting();
    const std::optional<Asker> asker = moneyTree.watering.take();
    if (!asker || reply.result != DailyRechargeResult::Done || !moneyTree.info) return;
    moneyTree.info->treeCD = reply.treeCD;
    // A count is never below nothing.
    if (moneyTree.info->waterCnt > 0) moneyTree.info->waterCnt -= 1;
    // One answered after the wait gave up is booked, and told on no tree: over the tree that asked, still open, it is
    // told to nobody, and once that tree has closed it is told wherever the player is.
    if (!waitedFor && !isStillOpen(*asker)) showTip("DAILY_RECHARGE_6", WATERING_WORTH);
    moneyTreeWatered.emit(reply.treeCD, waitedFor ? *asker : Asker{});
}

void transaction_DailyRecharge_GetTreeReward(const Packet_s2c_DailyRecharge_GetTreeReward& reply) {
    const std::optional<Asker> asker = moneyTree.harvesting.take();
    if (!asker || reply.result != DailyRechargeResult::Done) return;
    moneyTreeHarvested.emit(*asker);
}

const Handlers handlers{transaction_DailyRecharge_Infos, transaction_DailyRecharge_GetReward,
                        transaction_DailyRecharge_Water, transaction_DailyRecharge_GetTreeReward};

}  // namespace
}  // namespace ink
