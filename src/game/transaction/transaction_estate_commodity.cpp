#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateCommodity.h"

namespace ink {
namespace {

void transaction_EstateQueryCommodityResult(const Packet_S2C_EstateQueryCommodityResult& reply) {
    dailyCommodities.offer = reply;
    dailyCommoditiesChanged.emit();
}

/// The good comes with the item notices; the purchase marks the place that was asked for.
void transaction_EstateBuyCommodityResult(const Packet_S2C_EstateBuyCommodityResult& reply) {
    const std::optional<std::int8_t> place = dailyCommodities.buying.take();
    if (!place) return;
    if (reply.result == EstateResult::Ok && dailyCommodities.offer) {
        dailyCommodities.offer->pos_ids.push_back(*place);
    } else if (reply.result != EstateResult::Ok) {
        tipEstateResult(reply.result);
    }
    dailyCommoditiesChanged.emit();
}

const Handlers handlers{transaction_EstateQueryCommodityResult, transaction_EstateBuyCommodityResult};

}  // namespace
}  // namespace ink
