#include <algorithm>

#include "game/formulas/Formatting.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate_commodity.h"
#include "game/protocol/protocol_c2s_merchant.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/protocol/protocol_s2c_merchant.h"
#include "game/screens/city/CityNpc.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/shops/DiscountLayer.h"
#include "game/screens/shops/MerchantLayer.h"
#include "game/screens/shops/SellerLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/Cooldowns.h"
#include "game/state/ItemStore.h"
#include "game/state/MerchantStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_dailyCommodity.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PriceQuestion.h"
#include "platform/base/Clock.h"
#include "platform/shell/InkAlertLayer.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int MERCHANT_NPC = 300034;

class ShopsJourney : public Journey {
protected:
    ShopsJourney() { server.playerKind = sandbox::RoleKind::Veteran; }
};

// The veteran finds the merchant in his city: a purchase starts the cooldown, the next one costs the surcharge, and
// his leaving closes the screen, hides him and says so in the chat.
TEST_BOTH_EDITIONS(ShopsJourney, BuysFromTheMerchantUntilHeLeaves) {
    enterGame();
    EXPECT_TRUE(g_kMerchant.isIn(g_leadHero.map_id));
    // The world's news of the login comes in the chat, the merchant's arrival among it.
    EXPECT_TRUE(std::ranges::any_of(
        g_chatMsg, [](const ChatMessage& line) { return line.message.find("event:4_") != std::string::npos; }));
    EXPECT_TRUE(shows(cityNpc(MERCHANT_NPC)));

    // Until the server tells how long he stays, the time he has left shows nothing rather than a count at its end.
    server.holdReplies();
    tap(cityNpc(MERCHANT_NPC));
    MerchantLayer& merchant = waitFor<MerchantLayer>();
    EXPECT_FALSE(shows(text("00:00:00").in(a<MerchantLayer>())));
    server.releaseReplies();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_GetMerchantItems>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_GetMerchantExistTime>(), 1);
    ASSERT_TRUE(g_kAllGoods);
    EXPECT_EQ(countOf(text("common.label.buy").in(a<MerchantLayer>())), 7) << "one good is sold out";
    EXPECT_TRUE(shows(picture("UI/ui_4_143.png").in(a<MerchantLayer>())));
    EXPECT_TRUE(shows(containing("00:29:")));
    screenshot("shops/merchant");

    const MerchantGood first = (*g_kAllGoods)[0];
    const double golds = g_leadHero.golds;
    const int owned = getCurrentItemCount(first.item_id);
    tap(text("common.label.buy").in(a<MerchantLayer>()).nth(0));
    // The price goes on inside the sentence, its unit in small letters.
    EXPECT_TRUE(shows(containing(goldAmount(first.gold)).in(a<InkAlertLayer>())));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_MerchantBuyItem>().pos_id, 0);
    EXPECT_EQ(server.last<Packet_C2S_MerchantBuyItem>().buy_in_cd, 0);
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_EQ(g_leadHero.golds, golds - first.gold);
    EXPECT_EQ(getCurrentItemCount(first.item_id), owned + 1);
    EXPECT_TRUE(merchant.isCoolingDown());
    EXPECT_GT(cooldownLeft(MERCHANT_BUY_COOLDOWN), 0);
    // A colon and a blank after the caption, in both editions.
    EXPECT_TRUE(shows(containing(commonText("merchant.label.coldTime") + ": 00:").in(a<MerchantLayer>())));
    expectSamePurse();

    // In the cooldown the question names the surcharge, and the purchase says that it falls inside it.
    tap(text("common.label.buy").in(a<MerchantLayer>()).nth(0));
    EXPECT_TRUE(shows(containing(goldAmount(first.gold + 5)).in(a<InkAlertLayer>())));
    screenshot("shops/merchant-cooldown");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_MerchantBuyItem>().buy_in_cd, 1);
    waitWhileBusy();
    EXPECT_EQ(g_leadHero.golds, golds - 2 * first.gold - 5);
    expectSamePurse();

    // No buys nothing.
    tap(text("common.label.buy").in(a<MerchantLayer>()).nth(0));
    tap("common.label.no");
    EXPECT_EQ(server.count<Packet_C2S_MerchantBuyItem>(), 2);

    // Closed and reopened while the cooldown runs, the screen shows it at once.
    tapClose(a<MerchantLayer>());
    waitUntilGone(a<MerchantLayer>());
    tap(cityNpc(MERCHANT_NPC));
    EXPECT_TRUE(waitFor<MerchantLayer>().isCoolingDown());
    settle();

    // The sandbox tells of his leaving at the end of his half-hour stay: the screen closes with its open question
    // and he is gone.
    tap(text("common.label.buy").in(a<MerchantLayer>()).nth(0));
    EXPECT_TRUE(shows(a<InkAlertLayer>()));
    jump(30 * 60);
    advance(1);
    EXPECT_FALSE(shows(a<MerchantLayer>()));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_FALSE(shows(cityNpc(MERCHANT_NPC)));
    EXPECT_FALSE(g_kMerchant.isIn(g_leadHero.map_id));
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(commonText("merchant.label.disappear")));
    // Word of him here with no time left to stay brings nobody.
    push(Packet_S2C_MerchantAppearNtf{.scene_id = g_leadHero.map_id, .rest_time = 0});
    EXPECT_FALSE(shows(cityNpc(MERCHANT_NPC)));

    // An hour later he is back in the city for another stay, and the chat says where.
    jump(60 * 60);
    advance(1);
    EXPECT_TRUE(g_kMerchant.isIn(g_leadHero.map_id));
    EXPECT_EQ(g_kMerchant.rest_time, 30 * 60);
    EXPECT_TRUE(shows(cityNpc(MERCHANT_NPC)));
    // The world's news of the login comes in the chat, the merchant's arrival among it.
    EXPECT_TRUE(std::ranges::any_of(
        g_chatMsg, [](const ChatMessage& line) { return line.message.find("event:4_") != std::string::npos; }));
}

// A question asked in the cooldown is asked again, without the surcharge and in the plain words, once it is over.
TEST_BOTH_EDITIONS(ShopsJourney, TheMerchantAsksAgainWithoutTheSurchargeWhenTheCooldownEnds) {
    enterGame();
    tap(cityNpc(MERCHANT_NPC));
    MerchantLayer& merchant = waitFor<MerchantLayer>();
    settle();
    ASSERT_TRUE(g_kAllGoods);
    const MerchantGood first = (*g_kAllGoods)[0];
    tap(text("common.label.buy").in(a<MerchantLayer>()).nth(0));
    tap("common.label.yes");
    waitWhileBusy();
    ASSERT_TRUE(merchant.isCoolingDown());

    tap(text("common.label.buy").in(a<MerchantLayer>()).nth(0));
    const std::string& name = g_items.at(first.item_id).itemName;
    EXPECT_TRUE(shows(text(commonText("merchant.label.cleanupCD", goldAmount(first.gold + 5), name))));
    advance(cooldownLeft(MERCHANT_BUY_COOLDOWN) + 1);
    EXPECT_FALSE(merchant.isCoolingDown());
    EXPECT_EQ(countOf(a<InkAlertLayer>()), 1);
    EXPECT_TRUE(shows(text(commonText("seller.label.buyTips", goldAmount(first.gold), name))));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_MerchantBuyItem>().buy_in_cd, 0);
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    expectSamePurse();
}

// A purchase answered after its wait gave up starts the cooldown under a question asked before it came: the yes tells
// the server that it falls inside the cooldown.
TEST_F(ShopsJourney, TheMerchantsYesTellsTheCooldownThatALateAnswerStarted) {
    enterGame();
    tap(cityNpc(MERCHANT_NPC));
    MerchantLayer& merchant = waitFor<MerchantLayer>();
    settle();
    server.ignore<Packet_C2S_MerchantBuyItem>();
    tap(text("common.label.buy").in(a<MerchantLayer>()).nth(0));
    tap("common.label.yes");
    advance(REPLY_TIMEOUT + 1);
    server.restore<Packet_C2S_MerchantBuyItem>();
    tap(text("common.label.buy").in(a<MerchantLayer>()).nth(1));
    ASSERT_FALSE(merchant.isCoolingDown());
    push(Packet_S2C_GetMerchantBuyItemResult{
        .result = MerchantBuyResult::Bought,
        .money = g_leadHero.money,
        .gold = g_leadHero.golds,
        .cooldown = MerchantCooldown{.cd_id = MERCHANT_BUY_COOLDOWN, .cd_time = 60}});
    ASSERT_TRUE(merchant.isCoolingDown());
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_MerchantBuyItem>(), 2);
    EXPECT_EQ(server.last<Packet_C2S_MerchantBuyItem>().buy_in_cd, 1);
}
// The screen counts the cooldown that a purchase's answer starts, whichever entry it names, and one of no time shows
// no cooldown at all.
TEST_F(ShopsJourney, TheMerchantCountsTheCooldownThatThePurchaseStarted) {
    enterGame();
    tap(cityNpc(MERCHANT_NPC));
    MerchantLayer& merchant = waitFor<MerchantLayer>();
    settle();
    server.ignore<Packet_C2S_MerchantBuyItem>();
    const auto bought = [this](MerchantCooldown cooldown) {
        tap(text("common.label.buy").in(a<MerchantLayer>()).nth(0));
        tap("common.label.yes");
        push(Packet_S2C_GetMerchantBuyItemResult{.result = MerchantBuyResult::Bought,
                                                 .money = g_leadHero.money,
                                                 .gold = g_leadHero.golds,
                                                 .cooldown = cooldown});
    };
    const Target coolingLine = containing(commonText("merchant.label.coldTime")).in(a<MerchantLayer>());
    bought({.cd_id = MERCHANT_BUY_COOLDOWN, .cd_time = 0});
    EXPECT_FALSE(shows(coolingLine)) << "a cooldown of no time is over at once";
    EXPECT_FALSE(merchant.isCoolingDown());

    constexpr int OTHER_ENTRY = MERCHANT_BUY_COOLDOWN + 1;
    bought({.cd_id = OTHER_ENTRY, .cd_time = 90});
    EXPECT_TRUE(merchant.isCoolingDown());
    EXPECT_TRUE(shows(containing(dateFormate(90)).in(a<MerchantLayer>())));
    EXPECT_EQ(cooldownLeft(OTHER_ENTRY), 90);
}

// The time he still stays runs out on screen to a standstill at zero, and the screen waits there for his leaving
// notice; a stay told as over closes it at once.
TEST_F(ShopsJourney, TheMerchantsStayRunsOutToZeroAndATimeOfNoneClosesHisScreen) {
    enterGame();
    tap(cityNpc(MERCHANT_NPC));
    waitFor<MerchantLayer>();
    settle();
    push(Packet_S2C_GetMerchantExistTimeResult{.rest_time = 3});
    EXPECT_TRUE(shows(text("00:00:03").in(a<MerchantLayer>())));
    advance(5);
    EXPECT_TRUE(shows(text("00:00:00").in(a<MerchantLayer>())));
    EXPECT_TRUE(shows(a<MerchantLayer>()));
    push(Packet_S2C_GetMerchantExistTimeResult{.rest_time = 0});
    EXPECT_FALSE(shows(a<MerchantLayer>()));
}

// A good without a limit shows no count left, not even once it sells out; one with a limit counts down to nothing.
TEST_BOTH_EDITIONS(ShopsJourney, OnlyTheMerchantsLimitedGoodsShowWhatIsLeft) {
    enterGame();
    tap(cityNpc(MERCHANT_NPC));
    waitFor<MerchantLayer>();
    settle();
    ASSERT_TRUE(g_kAllGoods);
    Packet_S2C_GetMerchantItemsResult goods{.item_list = *g_kAllGoods};
    for (MerchantGood& good : goods.item_list) good.quantity = -1;
    goods.item_list[1].quantity = 2;
    push(goods);
    const auto countsLeft = [this](int left) {
        return countOf(text(commonText("seller.label.rest", left)).in(a<MerchantLayer>()));
    };
    EXPECT_EQ(countsLeft(2), 1);
    EXPECT_EQ(countOf(text("common.label.buy").in(a<MerchantLayer>())), 8);

    push(Packet_S2C_GetMerchantUpdateNtf{0, 0});
    push(Packet_S2C_GetMerchantUpdateNtf{1, 0});
    EXPECT_EQ(countOf(picture("UI/ui_4_143.png").in(a<MerchantLayer>())), 2);
    EXPECT_EQ(countOf(text("common.label.buy").in(a<MerchantLayer>())), 6);
    EXPECT_EQ(countsLeft(0), 1) << "only the limited good tells that none is left";
    screenshot("shops/merchant-sold-out");
}

// A new role has not met the merchant: a while after logging in he comes to the main city, which the chat tells with
// its link to him, while the village where the role stands stays as it was.
TEST_BOTH_EDITIONS(Journey, HearsTheMerchantComeToTheMainCity) {
    enterGame();
    ASSERT_NE(g_leadHero.map_id, MAIN_CITY_MAP);
    EXPECT_EQ(g_kMerchant.scene_id, 0);
    const std::size_t lines = g_chatMsg.size();
    advance(590);
    EXPECT_EQ(g_kMerchant.scene_id, 0);
    advance(20);
    EXPECT_TRUE(g_kMerchant.isIn(MAIN_CITY_MAP));
    ASSERT_GT(g_chatMsg.size(), lines);
    // The world's news of the login comes in the chat, the merchant's arrival among it.
    EXPECT_TRUE(std::ranges::any_of(
        g_chatMsg, [](const ChatMessage& line) { return line.message.find("event:4_") != std::string::npos; }));
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(g_sceneConfig.at(MAIN_CITY_MAP).name));
    EXPECT_FALSE(shows(cityNpc(MERCHANT_NPC)));
    // He stays his half hour and says when he goes.
    jump(30 * 60);
    advance(1);
    EXPECT_EQ(g_kMerchant.scene_id, 0);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(commonText("merchant.label.disappear")));
}

// The seller lists what is on sale at his discount; ticking "don't ask again" for one good spares its question
// until the next login, and only its own.
TEST_BOTH_EDITIONS(ShopsJourney, BuysFromTheSellerWithCountsAndOneGoodUnasked) {
    enterGame();
    EXPECT_TRUE(g_seller_activity) << "an activity good is on sale for the veteran";
    EXPECT_TRUE(shows(picture("UI/520.png").in(cityNpc(SELLER_NPC))));

    tap(cityNpc(SELLER_NPC));
    SellerLayer& seller = waitFor<SellerLayer>();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_GetSellerInfo>(), 2) << "at login and at the tap";
    const std::vector<SellerOffer> onSale = getOnSaleGoods();
    ASSERT_EQ(onSale.size(), 7u);
    EXPECT_EQ(countOf(a<CountField>().in(a<SellerLayer>())), 7);
    // His greeting names the player, as every NPC's own line does.
    EXPECT_TRUE(shows(containing(g_leadHero.rolename).in(a<SellerLayer>())));
    EXPECT_FALSE(shows(containing("[name]").in(a<SellerLayer>())));
    screenshot("shops/seller");

    // A tooltip puts the count boxes away until the touch that closes it.
    const Target counts = a<CountField>().in(a<SellerLayer>());
    tap(a<ItemButton>().in(a<SellerLayer>()).nth(0));
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    EXPECT_FALSE(shows(counts));
    tapAt({240, 300});
    EXPECT_FALSE(shows(a<ItemsInformationLayer>()));
    EXPECT_TRUE(shows(counts));

    const SellerOffer second = onSale[1];
    ASSERT_EQ(second.discount, 90);
    type(a<CountField>().in(a<SellerLayer>()).nth(1), "3");
    const double golds = g_leadHero.golds;
    const double price = SellerLayer::priceOf(second, 3);
    tap(text("common.label.buy").in(a<SellerLayer>()).nth(1));
    EXPECT_TRUE(shows(containing(formatNumber(price))));
    // So does the question, until it is answered.
    EXPECT_FALSE(shows(counts));
    screenshot("shops/seller-question");
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_TRUE(shows(counts));
    const auto& sent = server.last<Packet_C2S_SellerBuyItem>();
    EXPECT_EQ(sent.npc_id, SELLER_NPC);
    EXPECT_EQ(sent.id, second.id);
    EXPECT_EQ(sent.count, 3);
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_EQ(g_leadHero.golds, golds - price);
    expectSamePurse();

    // The same good goes out unasked; another still asks.
    tap(text("common.label.buy").in(a<SellerLayer>()).nth(1));
    EXPECT_EQ(server.count<Packet_C2S_SellerBuyItem>(), 2);
    waitWhileBusy();
    tap(text("common.label.buy").in(a<SellerLayer>()).nth(0));
    EXPECT_TRUE(shows(text("common.label.no")));
    tap("common.label.no");
    EXPECT_EQ(server.count<Packet_C2S_SellerBuyItem>(), 2);
    EXPECT_EQ(seller.page(), 1);
    EXPECT_TRUE(shows(counts));

    // More than the few units left of a good: sold out, and the purse as the server tells it.
    type(a<CountField>().in(a<SellerLayer>()).nth(2), "5");
    tap(text("common.label.buy").in(a<SellerLayer>()).nth(2));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("seller.label.sellEmpty"));
    expectSamePurse();
    // Fewer are sold, and the stall's notice of what is left changes nothing on the screen.
    std::vector<Packet_S2C_SellerItemsUpdateNtf> told;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_SellerItemsUpdateNtf>(
        listener, [&](const Packet_S2C_SellerItemsUpdateNtf& notice) { told.push_back(notice); });
    const int shownGoods = countOf(a<CountField>().in(a<SellerLayer>()));
    type(a<CountField>().in(a<SellerLayer>()).nth(2), "1");
    tap(text("common.label.buy").in(a<SellerLayer>()).nth(2));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().npc_id, SELLER_NPC);
    EXPECT_EQ(told.front().item_count, 1);
    EXPECT_EQ(countOf(a<CountField>().in(a<SellerLayer>())), shownGoods);
    expectSamePurse();

    // A good whose window has not opened yet is not sold, even when asked for by its id.
    const auto notYet = std::ranges::find_if(
        g_sellerInfo->items, [](const SellerOffer& offer) { return offer.start_time > Clock::seconds(); });
    ASSERT_NE(notYet, g_sellerInfo->items.end());
    const double goldsBefore = g_leadHero.golds;
    ASSERT_TRUE(buyFromSeller(notYet->id, 1));
    settle();
    EXPECT_TRUE(tipped("common.label.buyFailed"));
    EXPECT_EQ(g_leadHero.golds, goldsBefore);
    expectSamePurse();

    // Nothing on sale: no goods, on page 1 of none.
    server.answerWith<Packet_C2S_GetSellerInfo>(Packet_S2C_GetSellerInfoResult{SELLER_NPC, {}});
    tapClose(a<SellerLayer>());
    tap(cityNpc(SELLER_NPC));
    waitFor<SellerLayer>();
    settle();
    EXPECT_EQ(countOf(a<CountField>().in(a<SellerLayer>())), 0);
    EXPECT_TRUE(shows(text("1/0").in(a<SellerLayer>())));
    screenshot("shops/seller-empty");
}

// The right arrow looks again at what is on sale: a good whose window has opened since the last redraw makes a page
// that the arrow reaches from what was the last one.
TEST_F(ShopsJourney, TheSellersRightArrowFindsAPageOpenedSince) {
    enterGame();
    const auto now = static_cast<std::int32_t>(Clock::seconds());
    Packet_S2C_GetSellerInfoResult goods{.npc_id = SELLER_NPC};
    for (std::int16_t id = 0; id < SellerLayer::PAGE_SIZE; ++id) goods.items.push_back({id, 9, 0, 0, 100});
    goods.items.push_back({SellerLayer::PAGE_SIZE, 9, now + 60, now + 3600, 100});
    server.answerWith<Packet_C2S_GetSellerInfo>(goods);
    tap(cityNpc(SELLER_NPC));
    SellerLayer& seller = waitFor<SellerLayer>();
    settle();
    EXPECT_TRUE(shows(text("1/1").in(a<SellerLayer>())));
    jump(120);
    tap(picture("UI/pager_next_1.png").in(a<SellerLayer>()));
    EXPECT_EQ(seller.page(), 2);
    EXPECT_TRUE(shows(text("2/2").in(a<SellerLayer>())));
    EXPECT_EQ(countOf(a<CountField>().in(a<SellerLayer>())), 1);
    tap(picture("UI/pager_next_1.png").in(a<SellerLayer>()));
    EXPECT_EQ(seller.page(), 2) << "no page lies beyond";
}

// The sandbox's discount goods of the day fill every place of the list: one bought already, five to buy.
TEST_BOTH_EDITIONS(ShopsJourney, TheDiscountGoodsOfTheDayFillEveryPlace) {
    enterGame();
    DiscountLayer::show();
    DiscountLayer& shop = waitFor<DiscountLayer>();
    // The clock to the goods' change shows first a second after the opening, a second lower.
    const int first = shop.secondsLeft();
    EXPECT_EQ(shop.clock().text(), "");
    advance(1);
    EXPECT_EQ(shop.secondsLeft(), first - 1);
    EXPECT_EQ(shop.clock().text(), dateFormate(first - 1));
    // Straight after its caption, whose colon carries the blank: "Đổi hàng sau: 15:21:13", not two blanks.
    EXPECT_NEAR(shop.clock().screenBounds().x,
                waitFor(text("MOUNTAIN_VILLA_123").in(a<DiscountLayer>())).screenBounds().right(), 0.5);
    waitWhileBusy();
    EXPECT_EQ(countOf(picture("UI/ui_4_179.png").in(a<DiscountLayer>())), 1);
    EXPECT_EQ(countOf(text("common.label.buy").in(a<DiscountLayer>())), 5);
    EXPECT_EQ(waitFor(text("common.label.buy").in(a<DiscountLayer>()).nth(0)).color(), Color::YELLOW);
    screenshot("shops/discount-full");

    // Opened again, it shows no goods until the server has told the offer anew.
    tapClose(a<DiscountLayer>());
    server.ignore<Packet_C2S_QueryCommodity>();
    DiscountLayer::show();
    waitFor<DiscountLayer>();
    settle();
    EXPECT_EQ(countOf(text("common.label.buy").in(a<DiscountLayer>())), 0);
    EXPECT_EQ(countOf(picture("UI/ui_4_179.png").in(a<DiscountLayer>())), 0);
}

// A full day's offer of ten goods has five rows, more than the panel holds: the lower ones scroll into view, and the
// last is bought by its own position.
TEST_BOTH_EDITIONS(ShopsJourney, AFullDaysOfferScrollsToItsLastGood) {
    server.answerWith<Packet_C2S_QueryCommodity>(
        Packet_S2C_EstateQueryCommodityResult{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}});
    enterGame();
    DiscountLayer::show();
    waitFor<DiscountLayer>();
    waitWhileBusy();
    EXPECT_EQ(countOf(text("common.label.buy").in(a<DiscountLayer>())), 6) << "three rows show at once";
    drag(picture("UI/ui_13_741.png").in(a<DiscountLayer>()).nth(4), {0, 400});
    advance(1);
    screenshot("shops/discount-scrolled");
    // Scrolled to its foot, the list shows its last three rows: the goods at 5 to 10.
    ASSERT_EQ(countOf(text("common.label.buy").in(a<DiscountLayer>())), 6);
    tap(text("common.label.buy").in(a<DiscountLayer>()).nth(5));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_EstateBuyCommodity>().pos_id, 9);
}

// A good bought today is sold again once the day's goods have changed: the shop closes at the change, and opened
// after it, every good is for sale.
TEST_F(ShopsJourney, TheDaysChangeOffersTheDiscountGoodsAnew) {
    enterGame();
    DiscountLayer::show();
    DiscountLayer& shop = waitFor<DiscountLayer>();
    waitWhileBusy();
    tap(text("common.label.buy").in(a<DiscountLayer>()).nth(0));
    tap("common.label.yes");
    waitWhileBusy();
    ASSERT_EQ(countOf(picture("UI/ui_4_179.png").in(a<DiscountLayer>())), 2);

    jump(shop.secondsLeft() + 1);
    settle();
    EXPECT_FALSE(findOpen<DiscountLayer>());
    DiscountLayer::show();
    waitFor<DiscountLayer>();
    waitWhileBusy();
    EXPECT_EQ(countOf(picture("UI/ui_4_179.png").in(a<DiscountLayer>())), 0);
    EXPECT_EQ(countOf(text("common.label.buy").in(a<DiscountLayer>())), 6);
}

// Against a server that offers a good the rules lack: one bought already, a hole in its place, the positions after
// it keep their numbers, and "don't ask again" spares the next question.
TEST_BOTH_EDITIONS(ShopsJourney, BuysTheDiscountGoodsOfTheDay) {
    server.answerWith<Packet_C2S_QueryCommodity>(Packet_S2C_EstateQueryCommodityResult{{0, 3, 20, 8, 11, 1}, {0}});
    enterGame();
    DiscountLayer::show();
    DiscountLayer& shop = waitFor<DiscountLayer>();
    waitWhileBusy();
    DiscountLayer::show();
    EXPECT_EQ(server.count<Packet_C2S_QueryCommodity>(), 1) << "opening it again does nothing";
    EXPECT_GT(shop.secondsLeft(), 0);
    EXPECT_EQ(countOf(picture("UI/ui_4_179.png").in(a<DiscountLayer>())), 1);
    EXPECT_EQ(countOf(text("common.label.buy").in(a<DiscountLayer>())), 4);
    screenshot("shops/discount");

    const double money = g_leadHero.money;
    const double price = g_dailyCommodityConfig->itemList.at(3).cur_sell_money;
    tap(text("common.label.buy").in(a<DiscountLayer>()).nth(0));
    // The question goes on after the price: neither its unit nor its verb is a caption there.
    EXPECT_TRUE(shows(containing(formatNumber(price) + (edition == Edition::Vietnamese ? " bạc " : "银两"))));
    const std::string good = g_items.at(g_dailyCommodityConfig->itemList.at(3).item_id).itemName;
    EXPECT_TRUE(shows(containing((edition == Edition::Vietnamese ? "mua " : "购买") + good + "?")));
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_EstateBuyCommodity>().pos_id, 1);
    waitWhileBusy();
    EXPECT_EQ(g_leadHero.money, money - price);
    EXPECT_EQ(countOf(picture("UI/ui_4_179.png").in(a<DiscountLayer>())), 2);
    expectSamePurse();

    // The fourth position lies past the hole, and goes out unasked.
    tap(text("common.label.buy").in(a<DiscountLayer>()).nth(0));
    EXPECT_EQ(server.last<Packet_C2S_EstateBuyCommodity>().pos_id, 3);
    waitWhileBusy();
    expectSamePurse();
    expectSameItems();
}

}  // namespace
}  // namespace ink::test
