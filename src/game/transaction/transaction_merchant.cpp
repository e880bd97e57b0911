#include <optional>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/shops.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_merchant.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/Cooldowns.h"
#include "game/state/MerchantStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

// The shops' replies are booked here whether or not their screens are open; a purchase by the request that it answers.

/// A line that comes as rich text: the runs that its markup colours keep their colours, the others take the channel's.
void postRichNotice(ChatChannel channel, const Markup& text) {
    chatMsgNTF({.channel_id = channel, .is_html = true, .message = text.str()});
}

/// Rich text with the chat window's link that walks to the merchant.
void postMerchantAppeared() {
    const SceneConfig* scene = g_sceneConfig.find(g_kMerchant.scene_id);
    if (!scene) return;
    // The text numbers its values from 1.
    postRichNotice(ChatChannel::CC_SYSTEM, markupText("merchant.label.appear", Markup(), scene->name,
                                                      g_kMerchant.scene_id, merchantNpcOf(*scene)));
}

void transaction_GetMerchantItemsResult(const Packet_S2C_GetMerchantItemsResult& reply) {
    g_kAllGoods = reply.item_list;
    for (std::size_t position = 0; position < reply.item_list.size(); ++position) {
        g_kGoodsCounted[position] = reply.item_list[position].quantity != -1;
    }
    merchantGoodsChanged.emit();
}

void transaction_MerchantExistResult(const Packet_S2C_MerchantExistResult& reply) {
    g_kMerchant = {.scene_id = reply.scene_id, .rest_time = reply.rest_time};
    if (reply.rest_time > 0) postMerchantAppeared();
}

/// Whether a shop's answer is told: while the player waits for it, and once the screen that bought has closed, a
/// purchase made or refused alike, as for any answer that comes after its screen; once he gave up waiting over that
/// screen still open, he has gone on there, and the answer is booked without a tip.
bool isTold(bool waitedFor, const Asker& asker) {
    return waitedFor || !isStillOpen(asker);
}

void transaction_GetMerchantBuyItemResult(const Packet_S2C_GetMerchantBuyItemResult& reply) {
    const bool waitedFor = shopPurchases.merchant.isWaiting();
    const std::optional<MerchantPurchase> sent = shopPurchases.merchant.take();
    if (!sent) return;
    const auto tip = [told = isTold(waitedFor, sent->asker)](std::string_view key) {
        if (told) showTip(key);
    };
    switch (reply.result) {
        case MerchantBuyResult::Bought: break;
        case MerchantBuyResult::SoldOut: return tip("seller.label.sellEmpty");
        // A result that the client does not know yet is told as a failure, as the seller's is: nothing says that the
        // purchase went through, and the balances and cooldown stay as they were.
        default: return tip("common.label.buyFailed");
    }
    tip("common.label.buySuccessed");
    setMoney(reply.money);
    setGold(reply.gold);
    if (!reply.cooldown) return merchantBought.emit(Countdown{});
    setCooldown(reply.cooldown->cd_id, reply.cooldown->cd_time);
    merchantBought.emit(Countdown::startingNow(reply.cooldown->cd_time));
}

void transaction_GetMerchantUpdateNtf(const Packet_S2C_GetMerchantUpdateNtf& reply) {
    if (!g_kAllGoods || reply.pos < 0 || static_cast<std::size_t>(reply.pos) >= g_kAllGoods->size()) return;
    MerchantGood& good = (*g_kAllGoods)[reply.pos];
    // A good without a limit shows no count left, whatever is told of it; selling out still marks it.
    if (g_kGoodsCounted[reply.pos] || reply.item_count == 0) good.quantity = reply.item_count;
    merchantGoodsChanged.emit();
}

void transaction_MerchantBuyItemNtf(const Packet_S2C_MerchantBuyItemNtf& reply) {
    const LinkedItem item{.modelId = reply.model_id, .quality = reply.quality, .level = 0, .attrs = reply.attrs};
    const ItemConfig* config = g_items.find(reply.model_id);
    // The buyer's name is drawn white, as for the lowest inner-force level.
    constexpr int WHITE_NAME_LEVEL = 2;
    const auto [opening, closing] = nameBrackets();
    const Markup line =
        joinMarkup({ChatNameLink(reply.name, WHITE_NAME_LEVEL), markupText("merchant.label.buyItemsTips1"),
                    Markup(opening) + ChatItemLink(item, config ? config->itemName : "") + Markup(closing)});
    postRichNotice(reply.channel_id, line);
}

void transaction_MerchantAppearNtf(const Packet_S2C_MerchantAppearNtf& reply) {
    g_kMerchant = {.scene_id = reply.scene_id, .rest_time = reply.rest_time};
    merchantMoved.emit({.arrived = true, .sceneId = reply.scene_id});
    postMerchantAppeared();
}

// Only the merchant's screen shows it; the presence keeps what the appearance told.
void transaction_GetMerchantExistTimeResult(const Packet_S2C_GetMerchantExistTimeResult& reply) {
    merchantRestTimeTold.emit(reply.rest_time);
}

void transaction_MerchantDisappearNtf(const Packet_S2C_MerchantDisappearNtf&) {
    // The screen and the city hear of the scene that he leaves before it is forgotten.
    merchantMoved.emit({.arrived = false, .sceneId = g_kMerchant.scene_id});
    g_kMerchant = {};
    postNotice(ChatChannel::CC_SYSTEM, markupText("merchant.label.disappear"));
}

void transaction_GetSellerInfoResult(const Packet_S2C_GetSellerInfoResult& reply) {
    g_sellerInfo = SellerInfo{.npc_id = reply.npc_id, .items = reply.items};
    getOnSaleGoods();
    sellerGoodsChanged.emit();
}

// Each answer to a purchase takes its totals, whatever its result: they are the server's, after the request. A purchase
// sent again after the first one's time-out is answered twice, the last answer being the newest. An answer to none
// changes and tells nothing.
void transaction_SellerBuyResult(const Packet_S2C_SellerBuyResult& reply) {
    const bool waitedFor = shopPurchases.seller.isWaiting();
    const std::optional<SellerPurchase> sent = shopPurchases.seller.take();
    if (!sent) return;
    if (isTold(waitedFor, sent->asker)) {
        switch (reply.result) {
            case SellerBuyResult::Bought: showTip("common.label.buySuccessed"); break;
            case SellerBuyResult::SoldOut: showTip("seller.label.sellEmpty"); break;
            // A result that the client does not know yet is told as a failure, not passed over in silence: nothing
            // says that the purchase went through.
            default: showTip("common.label.buyFailed");
        }
    }
    setMoney(reply.money);
    setGold(reply.gold);
}

// The seller's stock and the list of sellers are not shown.
void transaction_SellerItemsUpdateNtf(const Packet_S2C_SellerItemsUpdateNtf&) {}
void transaction_SellerInfoAlter(const Packet_S2C_SellerInfoAlter&) {}

void transaction_MaketBuyResult(const Packet_S2C_MaketBuyResult& reply) {
    const bool waitedFor = shopPurchases.mall.isWaiting();
    const std::optional<MallPurchase> sent = shopPurchases.mall.take();
    // An answer to no purchase is told nowhere; the totals come by the role's own notices.
    if (!sent) return;
    const int code = reply.result == MarketBuyResult::Bought ? 0 : reply.failedReason.value_or(0);
    // The second currency's tab has a success text of its own. It is the tab that the purchase was made on, which
    // the player may have left after a time-out, or closed with the mall. An answer that comes once the player gave
    // up waiting is told once the mall that asked has closed, bought or refused.
    constexpr int SECOND_CURRENCY_TAB = 2, SECOND_CURRENCY_SUCCESS = 9;
    const int shown = code == 0 && sent->tab == SECOND_CURRENCY_TAB ? SECOND_CURRENCY_SUCCESS : code;
    if (isTold(waitedFor, sent->asker)) showTip(refusalKey("RESULT_4436_", shown));
    mallPurchaseAnswered.emit(sent->tab);
}

const Handlers handlers{transaction_GetMerchantItemsResult,
                        transaction_MerchantExistResult,
                        transaction_GetMerchantBuyItemResult,
                        transaction_GetMerchantUpdateNtf,
                        transaction_MerchantBuyItemNtf,
                        transaction_MerchantAppearNtf,
                        transaction_GetMerchantExistTimeResult,
                        transaction_MerchantDisappearNtf,
                        transaction_GetSellerInfoResult,
                        transaction_SellerBuyResult,
                        transaction_SellerItemsUpdateNtf,
                        transaction_SellerInfoAlter,
                        transaction_MaketBuyResult};

}  // namespace
}  // namespace ink
