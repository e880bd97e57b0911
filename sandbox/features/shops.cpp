#include "game/formulas/shops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "game/formulas/estateShops.h"
#include "game/protocol/protocol_c2s_estate_commodity.h"
#include "game/protocol/protocol_c2s_merchant.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/protocol/protocol_s2c_merchant.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_dailyCommodity.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_market.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_seller.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/GangWars.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int MERCHANT_STAY = 1800, MERCHANT_AWAY = 3600;
/// After the login of a role that has not met him.
constexpr int MERCHANT_COMES_AFTER = 600;
constexpr int MERCHANT_COOLDOWN_ID = 15, MERCHANT_COOLDOWN = 300;
constexpr int CD_SURCHARGE = 10001;
constexpr int DAY = 24 * 3600;

/// The travelling merchant as the role sees him, with his eight goods, some of them running short: the veteran finds
/// him in the main city, and the new role sees him come there a while after logging in.
struct Merchant {
    explicit Merchant(Role& role) {
        if (role.isVeteran()) arrive();
        constexpr std::array<int, MAX_MCITEM_COUNT> MODELS{400261, 400262, 400233, 400235,
                                                           400241, 400144, 400727, 400220};
        constexpr std::array<int, MAX_MCITEM_COUNT> PRICES{12, 60, 6, 24, 8, 14, 30, 26};
        constexpr std::array<int, MAX_MCITEM_COUNT> STOCK{-1, 3, 1, -1, 0, 5, -1, 2};
        for (std::size_t at = 0; at < goods.size(); ++at) {
            goods[at] = {.id = static_cast<std::int16_t>(at + 1),
                         .item_id = MODELS[at],
                         .gold = PRICES[at],
                         .quality = static_cast<std::int16_t>(1 + at % 4),
                         .quantity = static_cast<std::int16_t>(STOCK[at])};
        }
        goods[1].attach_attr = {{.type = 1, .val = 12.5}, {.type = 3, .val = 40}};
    }

    int restTime() const { return sceneId ? std::max(0, floorToInt(leaves - Clock::seconds())) : 0; }

    void arrive() {
        sceneId = MAIN_CITY_MAP;
        leaves = Clock::seconds() + MERCHANT_STAY;
    }

    int sceneId = 0;
    /// He comes once to a role that has not met him.
    bool met = false;
    double leaves = 0;
    std::array<MerchantGood, MAX_MCITEM_COUNT> goods{};
    double cooldownEnds = 0;
};

/// The seller's offers: most goods always, and the veteran sees an activity good for a day, another one not yet. One
/// good has a few units left, so that a purchase of more is refused as sold out.
struct SellerStall {
    static constexpr int LIMITED_GOOD = 2, LIMITED_STOCK = 2;

    explicit SellerStall(Role& role) {
        const auto now = static_cast<std::int32_t>(Clock::seconds());
        for (const auto& [id, good] : g_seller->kItem) {
            SellerOffer offer{.id = static_cast<std::int16_t>(id), .rest_count = -1, .discount = 100};
            if (good.is_activity) {
                if (!role.isVeteran()) continue;
                offer.start_time = id % 2 ? now - 60 : now + DAY;
                offer.end_time = offer.start_time + DAY;
                offer.discount = 80;
            } else if (id % 2) {
                offer.discount = 90;
            } else if (id == LIMITED_GOOD) {
                offer.rest_count = LIMITED_STOCK;
            }
            offers.push_back(offer);
        }
    }

    std::vector<SellerOffer> offers;
};

/// The estate's discount goods of the day, all of them rows of the goods' table: the veteran has bought the first
/// already.
struct DiscountStall {
    explicit DiscountStall(Role& role) {
        if (role.isVeteran()) sold.insert(0);
    }

    /// The goods change at 04:00 by the local clock, as the shop counts down to it: what was bought before is for
    /// sale again after.
    DiscountStall& today() {
        const auto now = static_cast<std::int64_t>(Clock::seconds());
        const LocalDateTime local = localDateTime(now);
        const std::int64_t change = now + secondsUntilCommodityChange(local.hour, local.minute, local.second) + 1;
        if (change != nextChange) {
            if (nextChange != 0) sold.clear();
            nextChange = change;
        }
        return *this;
    }

    std::vector<std::int8_t> ids{0, 3, 5, 8, 11, 1};
    std::set<std::int8_t> sold;
    std::int64_t nextChange{};
};

void queryCommodities(Session& session, const Packet_C2S_QueryCommodity&) {
    const DiscountStall& stall = session.state<DiscountStall>().today();
    session.send(Packet_S2C_EstateQueryCommodityResult{stall.ids, {stall.sold.begin(), stall.sold.end()}});
}

/// The client takes the price off itself.
void buyCommodity(Session& session, const Packet_C2S_EstateBuyCommodity& request) {
    DiscountStall& stall = session.state<DiscountStall>().today();
    RoleRecord& record = session.state<RoleRecord>();
    const auto answer = [&](EstateResult result) { session.send(Packet_S2C_EstateBuyCommodityResult{result}); };
    const bool known = request.pos_id >= 0 && request.pos_id < static_cast<int>(stall.ids.size());
    const DailyCommodity* commodity =
        known ? g_dailyCommodityConfig->itemList.find(stall.ids[request.pos_id]) : nullptr;
    if (!commodity) return answer(EstateResult::ESTATE_ERR_DAILY_COMMODITY_POS_ERR);
    if (stall.sold.contains(request.pos_id)) return answer(EstateResult::ESTATE_ERR_DAILY_COMMODITY_BUY_LIMIT);
    const std::optional<CommodityPrice> price = commodityPrice(*commodity);
    if (!price) return answer(EstateResult::ESTATE_ERR_DAILY_COMMODITY_POS_ERR);
    if (!(price->inGold ? record.payGold(price->amount) : record.payMoney(price->amount))) {
        return answer(price->inGold ? EstateResult::ESTATE_ERR_GOLD : EstateResult::ESTATE_ERR_MONEY);
    }
    stall.sold.insert(request.pos_id);
    giveItem(session, commodity->item_id, commodity->item_count);
    answer(EstateResult::ESTATE_OK);
}

void merchantLeaves(Session& session);

/// The merchant comes to the main city for a stay, and says so: a while after a new role's login, and an hour after
/// he last left.
void merchantComesBack(Session& session) {
    Merchant& merchant = session.state<Merchant>();
    if (merchant.sceneId != 0) return;
    merchant.arrive();
    session.send(Packet_S2C_MerchantAppearNtf{.scene_id = merchant.sceneId, .rest_time = merchant.restTime()});
    session.after(MERCHANT_STAY, merchantLeaves);
}

/// At the end of his stay the merchant leaves, and says so: the client counts him present until told.
void merchantLeaves(Session& session) {
    Merchant& merchant = session.state<Merchant>();
    if (merchant.sceneId == 0 || merchant.restTime() > 0) return;
    merchant.sceneId = 0;
    session.send(Packet_S2C_MerchantDisappearNtf{});
    session.after(MERCHANT_AWAY, merchantComesBack);
}

void merchantExists(Session& session, const Packet_C2S_IsMerchantExist&) {
    Merchant& merchant = session.state<Merchant>();
    session.send(Packet_S2C_MerchantExistResult{.scene_id = merchant.sceneId, .rest_time = merchant.restTime()});
    if (merchant.sceneId != 0) session.after(merchant.leaves - Clock::seconds(), merchantLeaves);
    if (!std::exchange(merchant.met, true) && merchant.sceneId == 0)
        session.after(MERCHANT_COMES_AFTER, merchantComesBack);
}

void merchantRestTime(Session& session, const Packet_C2S_GetMerchantExistTime&) {
    session.send(Packet_S2C_GetMerchantExistTimeResult{session.state<Merchant>().restTime()});
}

void merchantGoods(Session& session, const Packet_C2S_GetMerchantItems&) {
    const Merchant& merchant = session.state<Merchant>();
    session.send(Packet_S2C_GetMerchantItemsResult{.cd_gold = 5, .item_list = merchant.goods});
}

void buyFromMerchant(Session& session, const Packet_C2S_MerchantBuyItem& request) {
    Merchant& merchant = session.state<Merchant>();
    RoleRecord& record = session.state<RoleRecord>();
    const auto answer = [&](MerchantBuyResult result, std::optional<MerchantCooldown> cooldown = {}) {
        session.send(Packet_S2C_GetMerchantBuyItemResult{result, record.money, record.golds, cooldown});
    };
    if (merchant.restTime() == 0 || request.pos_id < 0 || request.pos_id >= MAX_MCITEM_COUNT) {
        return answer(MerchantBuyResult::Failed);
    }
    MerchantGood& good = merchant.goods[request.pos_id];
    if (good.quantity == 0) return answer(MerchantBuyResult::SoldOut);
    const bool cooling = Clock::seconds() < merchant.cooldownEnds;
    const double price = merchantPrice(good.gold, cityDiscountOf(session), cooling ? g_goldconfig.at(CD_SURCHARGE) : 0);
    if (!record.payGold(price)) return answer(MerchantBuyResult::Failed);

    if (good.quantity > 0) {
        good.quantity -= 1;
        session.send(Packet_S2C_GetMerchantUpdateNtf{request.pos_id, good.quantity});
    }
    giveItem(session, good.item_id, 1, good.quality);
    merchant.cooldownEnds = Clock::seconds() + MERCHANT_COOLDOWN;
    answer(MerchantBuyResult::Bought, MerchantCooldown{MERCHANT_COOLDOWN_ID, 1, MERCHANT_COOLDOWN});
    session.send(Packet_S2C_MerchantBuyItemNtf{.channel_id = ChatChannel::CC_ALL_SERVER,
                                               .name = record.rolename,
                                               .model_id = good.item_id,
                                               .quality = good.quality,
                                               .attrs = good.attach_attr});
}

void sellerGoods(Session& session, const Packet_C2S_GetSellerInfo& request) {
    session.send(Packet_S2C_GetSellerInfoResult{request.npc_id, session.state<SellerStall>().offers});
}

void buyFromSeller(Session& session, const Packet_C2S_SellerBuyItem& request) {
    RoleRecord& record = session.state<RoleRecord>();
    const auto answer = [&](SellerBuyResult result) {
        session.send(Packet_S2C_SellerBuyResult{result, record.money, record.golds});
    };
    auto& offers = session.state<SellerStall>().offers;
    const auto offer = std::ranges::find(offers, request.id, &SellerOffer::id);
    const SellerGood* good = g_seller->kItem.find(request.id);
    // Only what is on sale now is sold: a good before or after its window is refused like an unknown one.
    if (offer == offers.end() || !good || request.count < 1 || request.count > 99 ||
        !isSellerOfferOn(offer->start_time, offer->end_time, Clock::seconds())) {
        return answer(SellerBuyResult::Failed);
    }
    const bool limited = offer->rest_count >= 0;
    if (limited && request.count > offer->rest_count) return answer(SellerBuyResult::SoldOut);
    const double price = sellerPrice(*good, request.count, offer->discount, cityDiscountOf(session));
    if (!record.payGold(price)) return answer(SellerBuyResult::Failed);
    giveItem(session, good->modelid, request.count);
    answer(SellerBuyResult::Bought);
    // The stall tells of what is left of a good that runs short.
    if (limited) {
        offer->rest_count -= request.count;
        session.send(Packet_S2C_SellerItemsUpdateNtf{.npc_id = request.npc_id,
                                                     .pos = static_cast<std::int16_t>(offer - offers.begin()),
                                                     .item_count = static_cast<std::int16_t>(offer->rest_count)});
    }
}

/// The mall's reasons for a refusal, as its texts number them.
enum MallRefusal : std::int8_t { NOT_ENOUGH_GOLD = 1, NO_SUCH_GOOD = 3, NOT_ENOUGH_TOKENS = 4 };

void buyFromMall(Session& session, const Packet_C2S_MarketBuyItem_1_2_7& request) {
    RoleRecord& record = session.state<RoleRecord>();
    const auto refuse = [&](MallRefusal why) {
        session.send(Packet_S2C_MaketBuyResult{static_cast<MarketBuyResult>(1), why});
    };
    const bool inGold = request.type == 1;
    const MarketSection& tab = inGold ? g_market->goldMarket : g_market->foobMarket;
    const MarketGood* good = tab.item.find(std::int64_t{request.index} + 1);
    if ((!inGold && request.type != 2) || !good || request.count < 1 || request.count > 99) {
        return refuse(NO_SUCH_GOOD);
    }
    const double total = static_cast<double>(good->price) * request.count;
    if (inGold) {
        if (!record.payGold(total)) return refuse(NOT_ENOUGH_GOLD);
    } else {
        if (record.foob < total) return refuse(NOT_ENOUGH_TOKENS);
        record.foob -= static_cast<std::int32_t>(total);
    }
    giveItem(session, good->itemId, request.count);
    Packet_S2C_GetReward totals{.money = record.money, .gold = floorToInt(record.golds)};
    if (!inGold) totals.foob = record.foob;
    session.send(totals);
    session.send(Packet_S2C_MaketBuyResult{});
}

const Feature shops([](Sandbox& sandbox) {
    sandbox.on(merchantExists);
    sandbox.on(merchantRestTime);
    sandbox.on(merchantGoods);
    sandbox.on(buyFromMerchant);
    sandbox.on(sellerGoods);
    sandbox.on(buyFromSeller);
    sandbox.on(buyFromMall);
    sandbox.on(queryCommodities);
    sandbox.on(buyCommodity);
});

}  // namespace
}  // namespace ink::sandbox
