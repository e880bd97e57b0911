#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/state/DiscountShopStore.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

// The price is taken off and the position marked sold here, whether or not the shop is still open: its countdown may
// have closed it while the purchase waited.

void transaction_EstateQueryCommodityResult(const Packet_S2C_EstateQueryCommodityResult& reply) {
    // An offer that no opening asked for is kept, and no shop draws it.
    DiscountOffer offer{.ids = {reply.ids.begin(), reply.ids.end()},
                        .asker = discountShop.queries.take().value_or(Asker{})};
    for (const std::int8_t bought : reply.pos_ids) offer.sold.insert(bought + 1);
    discountShop.offer = std::move(offer);
    discountShopChanged.emit();
}

void transaction_EstateBuyCommodityResult(const Packet_S2C_EstateBuyCommodityResult& reply) {
    const auto sent = discountShop.purchase.take();
    if (!sent || reply.result != EstateResult::ESTATE_OK) return;
    if (sent->inGold) {
        spendGold(sent->price);
    } else {
        spendMoney(sent->price);
    }
    if (discountShop.offer) discountShop.offer->sold.insert(sent->position);
    discountShopChanged.emit();
}

const Handlers handlers{transaction_EstateQueryCommodityResult, transaction_EstateBuyCommodityResult};

}  // namespace
}  // namespace ink
