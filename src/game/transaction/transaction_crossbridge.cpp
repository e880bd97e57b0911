// The bridge's crossings are paid for here, by the kind that each request named, whether or not the bridge is still
// open when the answer comes.
#include <algorithm>
#include <optional>

#include "game/formulas/mapEvents.h"
#include "game/protocol/Dispatch.h"
#include "game/state/BridgeStore.h"
#include "game/state/RoleStore.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// The reply carries no totals: the client takes off the price that it works out itself.
void transaction_CrossBridgeResult(const Packet_S2C_CrossBridgeResult& result) {
    const std::optional<BridgeCrossings::Crossing> crossing = g_bridgeCrossings.pending.take();
    if (!crossing) return;

    if (crossing->kind == CrossBridgeKind::Money) {
        spendMoney(bridgeMoneyPrice(g_leadHero.level));
    } else {
        spendGold(bridgeGoldPrice(g_leadHero.level));
    }
    g_leadHero.evil_val = std::max(saturatingDifference(g_leadHero.evil_val, result.evil_sum), 0);
    bridgeCrossed.emit(result, crossing->asker);
}

const Handlers handlers{transaction_CrossBridgeResult};

}  // namespace
}  // namespace ink
