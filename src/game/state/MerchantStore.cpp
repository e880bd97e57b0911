/*
 * Lists what the city seller has on sale and sends purchases to the three shops. Each purchase is
 * first entered in its shop's own queue and sent only if the queue takes it, so a wait in one shop
 * does not block another.
 */
#include "game/state/MerchantStore.h"

#include <utility>

#include "game/formulas/shops.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_merchant.h"
#include "game/state/ServerState.h"
#include "game/tables/xml_seller.h"

namespace ink {

std::vector<SellerOffer> getOnSaleGoods() {
    std::vector<SellerOffer> onSale;
    if (!g_sellerInfo) return onSale;
    // Read once, so that the whole list is judged at the same moment.
    const std::int64_t now = serverNow();
    for (const SellerOffer& offer : g_sellerInfo->items) {
        if (!isSellerOfferOn(offer.start_time, offer.end_time, now)) continue;
        onSale.push_back(offer);
        const SellerGood* good = g_seller->kItem.find(offer.id);
        // An offer without a table row is still listed, but cannot raise the flag.
        if (good && good->is_activity) g_seller_activity = true;
    }
    return onSale;
}

bool buyFromMerchant(int position, bool inCooldown, Asker asker) {
    if (!shopPurchases.merchant.begin({position, std::move(asker)})) return false;
    send(Packet_C2S_MerchantBuyItem{.pos_id = static_cast<std::int16_t>(position),
                                    .buy_in_cd = static_cast<std::int8_t>(inCooldown ? 1 : 0)});
    return true;
}

bool buyFromSeller(int goodId, int count, Asker asker) {
    // The announcement is checked first: without it there is no `npc_id` to send, and no purchase
    // may be left waiting for a reply.
    if (!g_sellerInfo || !shopPurchases.seller.begin({goodId, count, std::move(asker)})) return false;
    send(Packet_C2S_SellerBuyItem{.npc_id = g_sellerInfo->npc_id,
                                  .id = static_cast<std::int16_t>(goodId),
                                  .count = static_cast<std::int16_t>(count)});
    return true;
}

bool buyFromMall(int tab, int index, int count, Asker asker) {
    if (!shopPurchases.mall.begin({tab, index, count, std::move(asker)})) return false;
    send(Packet_C2S_MarketBuyItem_1_2_7{.type = static_cast<std::int8_t>(tab), .index = index, .count = count});
    return true;
}

}  // namespace ink
