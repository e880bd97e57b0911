/*
 * Looks up the day's discount goods, prices them, and sends the shop's queries and purchases,
 * noting each in discountShop. Nothing is marked as sold or paid for here.
 */
#include "game/state/DiscountShopStore.h"

#include "game/formulas/estateShops.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate_commodity.h"
#include "game/tables/xml_dailyCommodity.h"

namespace ink {

const DailyCommodity* DiscountOffer::commodityAt(int position) const {
    // Positions count from 1 and the vector from 0, so position 1 reads ids[0]; 0 or anything past
    // the end gives null.
    if (position < 1 || position > static_cast<int>(ids.size())) return nullptr;
    return g_dailyCommodityConfig->itemList.find(ids[position - 1]);
}

std::optional<CommodityPurchase> commodityPrice(const DailyCommodity& commodity, int position) {
    // The qualified call picks the overload without a position, which settles the amount and the
    // currency.
    const std::optional<CommodityPrice> price = ink::commodityPrice(commodity);
    if (!price) return std::nullopt;
    return CommodityPurchase{position, price->amount, price->inGold};
}

void queryCommodities(Asker asker) {
    discountShop.queries.queue(asker, DISCOUNT_SHOP_PATIENCE);
    send(Packet_C2S_QueryCommodity{});
}

bool buyCommodity(const CommodityPurchase& purchase) {
    if (!discountShop.purchase.begin(purchase)) return false;
    // The wire counts the positions from 0.
    send(Packet_C2S_EstateBuyCommodity{.pos_id = static_cast<std::int8_t>(purchase.position - 1)});
    return true;
}

}  // namespace ink
