#pragma once

#include <optional>
#include <set>
#include <vector>

#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct DailyCommodity;

/// How long the shop waits for its offer or a purchase.
inline constexpr double DISCOUNT_SHOP_PATIENCE = 15;

/// The estate's discount goods of the day, by position from 1; a position whose id the rules lack has no good.
struct DiscountOffer {
    std::vector<int> ids;
    /// The positions, from 1, that the player has bought.
    std::set<int> sold;
    /// The opening of the shop that asked for it: only that one draws it.
    Asker asker;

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
    /// Each opening asks anew, and the server answers each query in turn: an answer that comes after its shop has
    /// closed is not drawn by the one opened since, which waits for its own.
    PendingRequestQueue<Asker> queries;
    /// A purchase sent again after a time-out is answered twice, and each answer is booked by its own request.
    PendingRequestQueue<CommodityPurchase> purchase;
};
inline auto& discountShop = roleStore<DiscountShop>();
inline Signal<> discountShopChanged;

/// The price that a commodity is sold for: in gold when it has a gold price, else in money; none when it has neither.
std::optional<CommodityPurchase> commodityPrice(const DailyCommodity& commodity, int position);

void queryCommodities(Asker asker);
/// False, and nothing is sent, while another purchase waits.
bool buyCommodity(const CommodityPurchase& purchase);

}  // namespace ink
