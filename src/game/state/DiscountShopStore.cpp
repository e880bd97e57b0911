#include "game/state/DiscountShopStore.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate_commodity.h"
#include "game/tables/xml_dailyCommodity.h"

namespace ink {

const DailyCommodity* DiscountOffer::commodityAt(int position) const {
    if (position < 1 || position > static_cast<int>(ids.size())) return nullptr;
    return g_dailyCommodityConfig->itemList.find(ids[position - 1]);
}

std::optional<CommodityPurchase> commodityPrice(const DailyCommodity& commodity, int position) {
    if (commodity.cur_sell_gold > 0) return CommodityPurchase{position, commodity.cur_sell_gold, true};
    if (commodity.cur_sell_money > 0) return CommodityPurchase{position, commodity.cur_sell_money, false};
    return std::nullopt;
}

void queryCommodities() {
    send(Packet_C2S_QueryCommodity{});
}

bool buyCommodity(const CommodityPurchase& purchase) {
    if (!discountShop.purchase.begin(purchase)) return false;
    send(Packet_C2S_EstateBuyCommodity{static_cast<std::int8_t>(purchase.position - 1)});
    return true;
}

}  // namespace ink
