#include "game/state/MoneyTreeStore.h"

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

bool waterMoneyTree() {
    return sendOnce<Packet_C2S_DailyRechargeWater>(moneyTree.watering);
}

bool harvestMoneyTree() {
    return sendOnce<Packet_C2S_DailyRechargeGetTreeReward>(moneyTree.harvesting);
}

}  // namespace ink
