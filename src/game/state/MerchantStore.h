#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_merchant.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The cooldown that a purchase from the merchant starts.
inline constexpr int MERCHANT_BUY_COOLDOWN = 15;

/// Where the travelling merchant is, and the seconds that he was to stay when that was told. Both are 0 once he has
/// left.
struct MerchantPresence {
    int scene_id{}, rest_time{};

    /// A rest time below 0 is the server's word that he has gone, as 0 is.
    bool isIn(int mapId) const { return scene_id == mapId && rest_time > 0; }
};

inline auto& g_kMerchant = roleStore<MerchantPresence>();
/// The city seller offers the goods of an activity.
inline auto& g_seller_activity = roleStore<bool>();

/// The merchant's eight goods by position, from 0; nothing until the merchant's screen has asked.
inline auto& g_kAllGoods = roleStore<std::optional<std::array<MerchantGood, MAX_MCITEM_COUNT>>>();
/// Which of the goods had a limit when the list came: only they show the count left, also once they sell out.
inline auto& g_kGoodsCounted = roleStore<std::array<bool, MAX_MCITEM_COUNT>>();

/// What the city seller announced last.
struct SellerInfo {
    int npc_id{};
    std::vector<SellerOffer> items;
};
/// Nothing until the first announcement: the seller has no goods then.
inline auto& g_sellerInfo = roleStore<std::optional<SellerInfo>>();

/// A purchase from the merchant or the seller: what was bought, and the shop's screen that bought it.
struct MerchantPurchase {
    /// From 0.
    int position{};
    Asker asker;
};
struct SellerPurchase {
    int goodId{}, count{};
    Asker asker;
};
struct MallPurchase {
    /// 1 for gold, 2 for the second currency.
    int tab{};
    /// In the tab's list, from 0.
    int index{};
    int count{};
    Asker asker;
};

/// The shop purchases that wait for their replies. A purchase sent again after a time-out is answered twice, and each
/// answer goes by its own request.
struct ShopPurchases {
    PendingRequestQueue<MerchantPurchase> merchant;
    PendingRequestQueue<SellerPurchase> seller;
    PendingRequestQueue<MallPurchase> mall;
};
inline auto& shopPurchases = roleStore<ShopPurchases>();

/// The merchant has come, or has gone from the scene that is given.
struct MerchantMove {
    bool arrived{};
    int sceneId{};
};
inline Signal<const MerchantMove&> merchantMoved;
/// The goods or their stock have changed.
inline Signal<> merchantGoodsChanged;
/// The seconds that the merchant still stays, as the server has just told them.
inline Signal<int> merchantRestTimeTold;
/// A purchase from the merchant went through and started the cooldown that its answer tells, which the screen counts.
inline Signal<Countdown> merchantBought;
/// The seller's goods have been announced anew.
inline Signal<> sellerGoodsChanged;
/// A mall purchase was answered, for the tab that it was made on.
inline Signal<int> mallPurchaseAnswered;

/// The seller's goods that are on sale now, in the server's order. Raises `g_seller_activity` when one of them belongs
/// to an activity; nothing lowers it until the next role.
std::vector<SellerOffer> getOnSaleGoods();

// Each purchase gives false, sending nothing, while an earlier one of the same shop waits for its reply.

bool buyFromMerchant(int position, bool inCooldown, Asker asker = {});
bool buyFromSeller(int goodId, int count, Asker asker = {});
bool buyFromMall(int tab, int index, int count, Asker asker = {});

}  // namespace ink
