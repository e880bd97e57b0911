// The welfare replies that travel in other features' segments: gift codes, the top-VIP card and festivals.
#include <optional>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/state/FestivalStore.h"
#include "game/state/GiftCodeStore.h"
#include "game/state/QuietCredit.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/Vip.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

std::string_view tipKeyOf(BuyTopVipResult result) {
    switch (result) {
        case BuyTopVipResult::Bought: return "common.label.buySuccessed";
        case BuyTopVipResult::Failed: return "common.label.buyFailed";
        // In the words of the edition, as every tip is.
        default: return "common.label.unknowError";
    }
}

std::string_view tipKeyOf(GiftCodeResult result) {
    switch (result) {
        case GiftCodeResult::Redeemed: return "common.label.getSuccessed";
        case GiftCodeResult::Illegal: return "gift.label.illegal";
        case GiftCodeResult::Used: return "gift.label.hasUsed";
        case GiftCodeResult::SameGiftTaken: return "gift.label.repeat";
    }
    return "common.label.unknowError";
}

void announceGift(std::string_view currencyKey, int amount) {
    if (amount == 0) return;
    showTipText(joinWords({commonText("common.label.getReward"), " ", commonText(currencyKey), " * ", amount}));
}

void announceGift(const GrantedItem& gift) {
    const ItemConfig* item = g_items.find(gift.id);
    if (!item) return;
    // The three parts run on as they are: the word before the name brings its own space where the edition wants one.
    InkTipLayer::sharedTip().showColorLabel({{commonText("common.label.getReward"), Color::YELLOW},
                                             {item->itemName, qualityColor(gift.quality)},
                                             {fmt::format("* {}", gift.count), Color::YELLOW}});
}

void transaction_ExternalAccountGiftPayResult(const Packet_S2C_ExternalAccountGiftPayResult& reply) {
    // An answer to no code pays nothing.
    const bool waitedFor = giftCodeAskers.isWaiting();
    const std::optional<Asker> asker = giftCodeAskers.take();
    if (!asker) return;
    // Told while the player waits, and once the panel that sent the code has closed, as ever; once he gave up waiting
    // over that panel still open, he has gone on there: the gift is booked with no tip, and the panel stays.
    const bool told = waitedFor || !isStillOpen(*asker);
    if (told) showTip(tipKeyOf(reply.result));
    if (reply.result != GiftCodeResult::Redeemed) return;

    creditQuietly({.money = static_cast<double>(reply.money), .gold = static_cast<double>(reply.gold)});
    if (told) {
        announceGift("common.label.gold", reply.gold);
        announceGift("common.label.money", reply.money);
        // The items are booked by the bag's own notice, which the server sends first and which tips a stack that grew:
        // each item is announced here all the same, so a held item is named twice.
        for (const GrantedItem& item : reply.items) announceGift(item);
    }
    giftCodeRedeemed.emit(waitedFor ? *asker : Asker());
}

// The reply names the new gold and the card's time, so it is booked whoever asked. It is told where the player waits
// for it, or wherever he is once the screen that asked has closed, whether or not a window of the card is open then;
// not over that screen once he gave up waiting there, and never when nothing asked.
void transaction_BuyTopVipResult(const Packet_S2C_BuyTopVipResult& reply) {
    const bool waitedFor = topVipPurchases.isWaiting();
    const std::optional<Asker> asked = topVipPurchases.take();
    if (reply.result == BuyTopVipResult::Bought) {
        // Only a total that has moved is stored and redrawn: a card that cost nothing leaves the status bar still.
        if (reply.gold != g_leadHero.golds) setGold(reply.gold);
        g_leadHero.top_vip_expire = reply.end_time;
        g_leadHero.top_vip_end = Clock::seconds() + reply.end_time;
        updateTopVip();
    }
    const bool told = asked && (waitedFor || !isStillOpen(*asked));
    if (told) showTip(tipKeyOf(reply.result));
    topVipPurchaseAnswered.emit(reply.result, told);
}

void transaction_RevFestivalActiveRewardResult(const Packet_S2C_RevFestivalActiveRewardResult& reply) {
    // The reply brings the new totals, so that one to a claim that nothing waits for any more is booked all the same.
    const Asker asker = festivalClaims.take().value_or(Asker());
    if (reply.cResult != FestivalClaimResult::Claimed) return;
    if (!g_kFestival || g_kFestival->iActiveId != reply.iActiveId) return;

    // Only a total that has moved is stored and shown again.
    if (reply.dGold != g_leadHero.golds) setGold(reply.dGold);
    if (reply.dMoney != g_leadHero.money) setMoney(reply.dMoney);
    if (reply.iPrestige != g_leadHero.prestige) {
        g_leadHero.prestige = reply.iPrestige;
        updateTotalPrestige();
    }
    if (reply.iXiuwei != g_leadHero.xiuwei) {
        g_leadHero.xiuwei = reply.iXiuwei;
        updateTotalXiuwei();
    }
    g_kFestival->cIsPicked = FESTIVAL_REWARD_PICKED;
    updateBtnAction(BTN_FESTIVAL, false);
    festivalClaimed.emit(asker);
}

const Handlers handlers{
    transaction_ExternalAccountGiftPayResult,
    transaction_BuyTopVipResult,
    transaction_RevFestivalActiveRewardResult,
};

}  // namespace
}  // namespace ink
