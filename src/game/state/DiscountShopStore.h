#pragma once

#include <optional>
#include <set>
#include <vector>

#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct DailyCommodity;

/// The estate's discount goods of the day, by position from 1; a position whose id the rules lack has no good.
struct DiscountOffer {
    std::vector<int> ids;
    /// The positions, from 1, that the player has bought.
    std::set<int> sold;

    const DailyCommodity* commodityAt(int position) const;
};

/// What a purchase costs, as it was asked for.
struct CommodityPurchase {
    int position{};
    double price{};
    bool inGold{};
};

struct DiscountShop {
    /// Nothing until the day's offer has arrived.
    std::optional<DiscountOffer> offer;
    /// A purchase sent again after a time-out is answered twice, and each answer is booked by its own request.
    PendingRequestQueue<CommodityPurchase> purchase;
};
inline auto& discountShop = roleStore<DiscountShop>();
inline Signal<> discountShopChanged;

/// The price that a commodity is sold for: in gold when it has a gold price, else in money; none when it has neither.
std::optional<CommodityPurchase> commodityPrice(const DailyCommodity& commodity, int position);

void queryCommodities();
/// False, and nothing is sent, while another purchase waits.
bool buyCommodity(const CommodityPurchase& purchase);

}  // namespace ink
