/*
 * Sends the money tree's requests, each only once its own queue has accepted a new entry, so false
 * means that nothing was sent.
 */
#include "game/state/MoneyTreeStore.h"

#include <utility>

#include "game/protocol/Dispatch.h"

namespace ink {
namespace {

template <typename Request, typename Pending>
bool sendOnce(Pending& pending) {
    if (!pending.begin({})) return false;
    send(Request{});
    return true;
}

}  // namespace

bool queryMoneyTree() {
    return sendOnce<Packet_C2S_DailyRechargeQueryInfos>(moneyTree.query);
}

bool takeDailyRecharge() {
    return sendOnce<Packet_C2S_DailyRechargeGetReward>(moneyTree.taking);
}

bool waterMoneyTree(Asker asker) {
    // The asker goes into the queue before the request is sent, so it is already booked when the
    // answer comes.
    if (!moneyTree.watering.begin(std::move(asker))) return false;
    send(Packet_C2S_DailyRechargeWater{});
    return true;
}

bool harvestMoneyTree(Asker asker) {
    if (!moneyTree.harvesting.begin(std::move(asker))) return false;
    send(Packet_C2S_DailyRechargeGetTreeReward{});
    return true;
}

}  // namespace ink
