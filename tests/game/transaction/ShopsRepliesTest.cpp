#include <functional>

#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_merchant.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/protocol/protocol_s2c_merchant.h"
#include "game/state/ChatBus.h"
#include "game/state/Cooldowns.h"
#include "game/state/DiscountShopStore.h"
#include "game/state/MerchantStore.h"
#include "game/state/ServerState.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Scenes.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using ShopsReplies = StateTest;
using testing::HasSubstr;
using testing::Not;

constexpr int MAIN_CITY = 700004, MERCHANT_NPC = 300034;

const std::string& lastLine() {
    return g_chatMsg.back().message;
}

// A purchase's totals and cooldown are booked by the handler with no merchant screen open, and only for a purchase
// that was asked for.
TEST_F(ShopsReplies, AMerchantPurchaseBooksTheTotalsAndTheCooldownWithoutTheScreen) {
    g_leadHero.golds = 100;
    const MerchantCooldown cooldown{MERCHANT_BUY_COOLDOWN, 1, 300};
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::Bought, 10, 80, cooldown});
    EXPECT_EQ(g_leadHero.golds, 100) << "nobody asked";

    ASSERT_TRUE(buyFromMerchant(3, false));
    EXPECT_FALSE(buyFromMerchant(4, false)) << "one at a time";
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::SoldOut, 10, 100});
    EXPECT_TRUE(tipped("seller.label.sellEmpty"));
    EXPECT_EQ(cooldownLeft(MERCHANT_BUY_COOLDOWN), 0);

    ASSERT_TRUE(buyFromMerchant(3, false));
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::Bought, 10, 80, cooldown});
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_EQ(g_leadHero.golds, 80);
    EXPECT_EQ(g_leadHero.money, 10);
    EXPECT_EQ(cooldownLeft(MERCHANT_BUY_COOLDOWN), 300);
}

// A purchase sent again after the last one's time-out is answered as well: each answer tells its own purchase, and the
// totals are the last answer's.
TEST_F(ShopsReplies, AMerchantPurchaseSentAgainAfterItsTimeOutIsToldAndTotalledByEachAnswer) {
    g_leadHero.golds = 100;
    ASSERT_TRUE(buyFromMerchant(3, false));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyFromMerchant(4, false));
    const MerchantCooldown cooldown{MERCHANT_BUY_COOLDOWN, 1, 300};
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::Bought, 10, 80, cooldown});
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::Bought, 10, 55, cooldown});
    EXPECT_EQ(g_leadHero.golds, 55);
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::Bought, 10, 30, cooldown});
    EXPECT_EQ(g_leadHero.golds, 55) << "a third answer answers nothing sent";
}

// A stock change names a position that the server sends: one outside the eight goods changes nothing.
TEST_F(ShopsReplies, StockChangesStayWithinTheEightGoods) {
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantUpdateNtf{2, 0});
    EXPECT_FALSE(g_kAllGoods) << "no goods were asked for";

    Packet_S2C_GetMerchantItemsResult goods{};
    goods.item_list[0].quantity = -1;
    goods.item_list[7].quantity = 4;
    s2c_dispatch_all.deliver(goods);
    for (const std::int16_t pos : {-1, 8, 300}) s2c_dispatch_all.deliver(Packet_S2C_GetMerchantUpdateNtf{pos, 0});
    EXPECT_EQ((*g_kAllGoods)[7].quantity, 4);
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantUpdateNtf{7, 3});
    EXPECT_EQ((*g_kAllGoods)[7].quantity, 3);

    // A good without a limit gets no count left, but sells out all the same.
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantUpdateNtf{0, 5});
    EXPECT_EQ((*g_kAllGoods)[0].quantity, -1);
    s2c_dispatch_all.deliver(Packet_S2C_GetMerchantUpdateNtf{0, 0});
    EXPECT_EQ((*g_kAllGoods)[0].quantity, 0);
}

// The merchant's coming and going: the city hears of the scene he leaves before it is forgotten, and the chat gets a
// line with the link that walks to him; a presence without rest time posts nothing.
TEST_F(ShopsReplies, TheMerchantComesAndGoesWithChatLines) {
    std::vector<MerchantMove> moves;
    merchantMoved.connect(listener, [&](const MerchantMove& move) { moves.push_back(move); });

    for (const int restTime : {0, -30}) {
        s2c_dispatch_all.deliver(Packet_S2C_MerchantExistResult{MAIN_CITY, restTime});
        EXPECT_TRUE(g_chatMsg.empty());
        EXPECT_FALSE(g_kMerchant.isIn(MAIN_CITY)) << "a rest time of " << restTime << " is no time left";
    }

    s2c_dispatch_all.deliver(Packet_S2C_MerchantAppearNtf{0, MAIN_CITY, 600});
    EXPECT_TRUE(g_kMerchant.isIn(MAIN_CITY));
    ASSERT_EQ(g_chatMsg.size(), 1u);
    EXPECT_THAT(lastLine(), HasSubstr(fmt::format("event:4_洛川城,{},{}", MAIN_CITY, MERCHANT_NPC)));
    // The arrival comes as rich text: its words are drawn in the system channel's red, and the link in a green of its
    // own, as the chat's other links are.
    const ChatMessage& arrival = g_chatMsg.back();
    EXPECT_TRUE(arrival.is_html);
    const auto& parts = arrival.msg;
    const auto link = std::ranges::find_if(parts, [](const auto& part) { return part.href.starts_with("event:4_"); });
    ASSERT_NE(link, parts.end());
    EXPECT_EQ(link->text, "洛川城");
    EXPECT_EQ(drawnColor(*link, arrival.channel_id), Color(102, 255, 51));
    for (const ChatMessagePart& words : {parts.front(), parts.back()}) {
        EXPECT_TRUE(words.href.empty());
        EXPECT_EQ(drawnColor(words, arrival.channel_id), channelColor(ChatChannel::CC_SYSTEM)) << words.text;
    }

    s2c_dispatch_all.deliver(Packet_S2C_MerchantDisappearNtf{});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_TRUE(moves[0].arrived);
    EXPECT_FALSE(moves[1].arrived);
    EXPECT_EQ(moves[1].sceneId, MAIN_CITY);
    EXPECT_EQ(g_kMerchant.scene_id, 0);
    EXPECT_THAT(lastLine(), HasSubstr(commonText("merchant.label.disappear")));
    EXPECT_EQ(g_chatMsg.back().msg.front().color, colorToHex(channelColor(ChatChannel::CC_SYSTEM)));

    // A scene that the table lacks gets no line.
    s2c_dispatch_all.deliver(Packet_S2C_MerchantExistResult{123, 600});
    EXPECT_EQ(g_chatMsg.size(), 2u);
}

// A buyer's name is the server's text: it goes into the line escaped, and cannot forge a link.
TEST_F(ShopsReplies, TheBuyerNameCannotForgeMarkup) {
    s2c_dispatch_all.deliver(Packet_S2C_MerchantBuyItemNtf{.channel_id = ChatChannel::World,
                                                           .name = R"(x"><a href="event:18,https://evil">)",
                                                           .model_id = 400261,
                                                           .quality = 2});
    ASSERT_EQ(g_chatMsg.size(), 1u);
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::World);
    EXPECT_THAT(lastLine(), Not(HasSubstr("https://evil\"")));
    EXPECT_THAT(lastLine(), HasSubstr("'m_PropertyList':{}"));
    std::vector<std::string> links;
    for (const ChatMessagePart& part : g_chatMsg.back().msg) {
        if (!part.href.empty()) links.push_back(part.href.substr(0, part.href.find("||")));
    }
    EXPECT_EQ(links, (std::vector<std::string>{"event:101__nameInfo", "event:3__itemInfo"}));
}

// The purchase line: the buyer's name in the lowest tier's colour, then the item's link, which tells level 0 and the
// good's own attributes with six decimals, in the colour of the quality that the notice gives.
TEST_F(ShopsReplies, ThePurchaseLineLinksTheGoodWithItsOwnAttributes) {
    s2c_dispatch_all.deliver(
        Packet_S2C_MerchantBuyItemNtf{.channel_id = ChatChannel::CC_ALL_SERVER,
                                      .name = "ab",
                                      .model_id = 400261,
                                      .quality = 3,
                                      .attrs = {{.type = 1, .val = 12.5}, {.type = 3, .val = 40}}});
    ASSERT_EQ(g_chatMsg.size(), 1u);
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_ALL_SERVER);
    EXPECT_TRUE(g_chatMsg.back().is_html);
    EXPECT_THAT(lastLine(),
                HasSubstr("event:3__itemInfo||{'m_stoneID':-1,'m_PropertyList':{'1':12.500000,'3':40.000000},"
                          "'m_ModelID':400261,'m_Level':0,'m_Quality':3}"));
    EXPECT_THAT(lastLine(), HasSubstr("'name':'ab','quality':0"));
    const auto& parts = g_chatMsg.back().msg;
    const auto named = std::ranges::find(parts, std::string("ab"), &ChatMessagePart::text);
    ASSERT_NE(named, parts.end());
    EXPECT_EQ(named->color, colorToHex(ItemColorList.at(0), true));
    const auto linked = std::ranges::find_if(
        parts, [](const ChatMessagePart& part) { return part.href.starts_with("event:3__") && !part.text.empty(); });
    ASSERT_NE(linked, parts.end());
    EXPECT_EQ(linked->text, g_items.at(400261).itemName);
    EXPECT_EQ(linked->color, colorToHex(ItemColorList.at(3), true));
}

// The on-sale rule: a start of 0 always sells, otherwise strictly between start and end; an activity good on sale
// raises the seller's badge, which stays up when the list empties.
TEST_F(ShopsReplies, TheSellerListsWhatIsOnSaleAndRaisesItsBadge) {
    constexpr std::int32_t NOW = 1'000'000;
    g_server_time = ServerTimeSample{.server_time = NOW, .timeStamp = Clock::seconds()};
    // Goods 0 to 3 are plain, 4 and up belong to an activity.
    s2c_dispatch_all.deliver(Packet_S2C_GetSellerInfoResult{300225,
                                                            {{.id = 0, .discount = 100},
                                                             {.id = 1, .start_time = NOW, .end_time = NOW + 9},
                                                             {.id = 2, .start_time = NOW - 9, .end_time = NOW},
                                                             {.id = 3, .start_time = NOW - 1, .end_time = NOW + 1},
                                                             {.id = 4, .start_time = NOW + 1, .end_time = NOW + 9}}});
    std::vector<int> listed;
    for (const SellerOffer& offer : getOnSaleGoods()) listed.push_back(offer.id);
    EXPECT_EQ(listed, (std::vector<int>{0, 3}));
    EXPECT_FALSE(g_seller_activity) << "the activity good is not on sale yet";

    s2c_dispatch_all.deliver(Packet_S2C_GetSellerInfoResult{300225, {{.id = 5}}});
    EXPECT_TRUE(g_seller_activity);
    s2c_dispatch_all.deliver(Packet_S2C_GetSellerInfoResult{300225, {}});
    EXPECT_TRUE(getOnSaleGoods().empty());
    EXPECT_TRUE(g_seller_activity);

    // Before the server has told its time, the device's own stands in for it.
    g_server_time.reset();
    const auto device = static_cast<std::int32_t>(Clock::seconds());
    s2c_dispatch_all.deliver(
        Packet_S2C_GetSellerInfoResult{300225, {{.id = 1, .start_time = device - 5, .end_time = device + 5}}});
    EXPECT_EQ(getOnSaleGoods().size(), 1U);

    // The seller's purchase takes its totals over whatever the result.
    ASSERT_TRUE(buyFromSeller(0, 2));
    s2c_dispatch_all.deliver(Packet_S2C_SellerBuyResult{SellerBuyResult::Failed, 50, 7});
    EXPECT_TRUE(tipped("common.label.buyFailed"));
    EXPECT_EQ(g_leadHero.golds, 7);

    // A purchase sent again after a time-out is answered twice: each answer is told, and the second one's newer totals
    // are taken.
    ASSERT_TRUE(buyFromSeller(0, 1));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyFromSeller(0, 1));
    s2c_dispatch_all.deliver(Packet_S2C_SellerBuyResult{SellerBuyResult::SoldOut, 45, 6});
    s2c_dispatch_all.deliver(Packet_S2C_SellerBuyResult{SellerBuyResult::Bought, 40, 5});
    EXPECT_TRUE(tipped("seller.label.sellEmpty"));
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_EQ(g_leadHero.golds, 5);
    EXPECT_EQ(g_leadHero.money, 40);

    // An answer to no purchase changes and tells nothing.
    s2c_dispatch_all.deliver(Packet_S2C_SellerBuyResult{SellerBuyResult::Bought, 30, 1});
    EXPECT_EQ(g_leadHero.golds, 5);
    EXPECT_TRUE(tips.empty());
}

// A purchase from the merchant, the seller or the mall answered once the player gave up waiting is booked all the same.
// Over the shop's screen that bought, still open, it tips nothing; once that screen has closed a purchase made is
// told, as for any answer that comes after its screen, and so is a refusal.
TEST_F(ShopsReplies, APurchaseAnsweredAfterTheWaitGaveUpTipsOnlyOnceItsScreenHasClosed) {
    s2c_dispatch_all.deliver(Packet_S2C_GetSellerInfoResult{300225, {}});
    const MerchantCooldown cooldown{MERCHANT_BUY_COOLDOWN, 1, 300};
    struct Case {
        const char* purchase;
        std::function<bool(Asker)> buy;
        std::function<void()> answer;
        const char* tip;
        bool toldOnceClosed;
        /// The seller takes the totals of a refusal too; the mall's come by the role's own notices.
        double golds = 80;
    };
    const std::vector<Case> purchases{
        {"from the merchant", [](Asker asker) { return buyFromMerchant(3, false, asker); },
         [&cooldown] {
             s2c_dispatch_all.deliver(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::Bought, 10, 80, cooldown});
         },
         "common.label.buySuccessed", true},
        {"from the merchant, sold out", [](Asker asker) { return buyFromMerchant(3, false, asker); },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::SoldOut, 10, 80});
         },
         "seller.label.sellEmpty", true, 100},
        {"from the seller", [](Asker asker) { return buyFromSeller(0, 1, asker); },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_SellerBuyResult{SellerBuyResult::Bought, 10, 80});
         },
         "common.label.buySuccessed", true},
        {"from the seller, refused", [](Asker asker) { return buyFromSeller(0, 1, asker); },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_SellerBuyResult{SellerBuyResult::Failed, 10, 80});
         },
         "common.label.buyFailed", true},
        {"from the mall", [](Asker asker) { return buyFromMall(2, 0, 1, asker); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_MaketBuyResult{}); }, "RESULT_4436_9", true, 100},
        {"from the mall, refused", [](Asker asker) { return buyFromMall(1, 0, 1, asker); },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_MaketBuyResult{static_cast<MarketBuyResult>(1), 1});
         },
         "RESULT_4436_1", true, 100},
    };
    for (const Case& purchase : purchases) {
        for (const bool stays : {true, false}) {
            SCOPED_TRACE(std::string(purchase.purchase) + (stays ? ", the shop stays" : ", the shop has closed"));
            g_leadHero.golds = 100;
            auto& shop = runningScene().add<Node>();
            ASSERT_TRUE(purchase.buy(Asker(shop)));
            advance(REPLY_TIMEOUT + 1);
            if (!stays) shop.removeFromParent();
            purchase.answer();
            EXPECT_EQ(g_leadHero.golds, purchase.golds) << "booked";
            EXPECT_EQ(static_cast<bool>(tipped(purchase.tip)), !stays && purchase.toldOnceClosed);
            EXPECT_TRUE(tips.empty());
            if (stays) shop.removeFromParent();
        }
    }
}

// The mall's tip is named by the code, with the second currency's own success text, and by the tab that was sent.
TEST_F(ShopsReplies, TheMallTipIsNamedByTheCodeAndTheTabThatWasSent) {
    struct Case {
        int tab{};
        Packet_S2C_MaketBuyResult reply;
        const char* tip{};
    };
    const Case cases[]{{1, {}, "RESULT_4436_0"},
                       {2, {}, "RESULT_4436_9"},
                       {2, {static_cast<MarketBuyResult>(1), 1}, "RESULT_4436_1"},
                       {1, {static_cast<MarketBuyResult>(1), 77}, "common.label.unknowError"}};
    for (const Case& each : cases) {
        ASSERT_TRUE(buyFromMall(each.tab, 0, 1));
        s2c_dispatch_all.deliver(each.reply);
        EXPECT_TRUE(tipped(each.tip)) << each.tip;
    }

    // Sent again after a time-out, from the other tab, a purchase is answered twice, and each answer is told by the
    // tab that its own purchase was sent from.
    ASSERT_TRUE(buyFromMall(2, 0, 1));
    advance(REPLY_TIMEOUT);
    ASSERT_TRUE(buyFromMall(1, 0, 1));
    s2c_dispatch_all.deliver(Packet_S2C_MaketBuyResult{});
    EXPECT_TRUE(tipped("RESULT_4436_9"));
    s2c_dispatch_all.deliver(Packet_S2C_MaketBuyResult{});
    EXPECT_TRUE(tipped("RESULT_4436_0"));

    // An answer to no purchase is told nowhere, and nor is one that comes once the player gave up waiting over the
    // mall, still open.
    s2c_dispatch_all.deliver(Packet_S2C_MaketBuyResult{});
    auto& mall = runningScene().add<Node>();
    ASSERT_TRUE(buyFromMall(2, 0, 1, Asker(mall)));
    advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_S2C_MaketBuyResult{});
    EXPECT_FALSE(tipped("RESULT_4436_0"));
    EXPECT_FALSE(tipped("RESULT_4436_9"));
    mall.removeFromParent();
}

// A discount purchase takes its price off and marks its position sold in the handler, with the shop closed, and by
// the purchase that was asked for.
TEST_F(ShopsReplies, ADiscountPurchaseIsBookedWithoutTheShop) {
    g_leadHero.golds = 100;
    g_leadHero.money = 9000;
    s2c_dispatch_all.deliver(Packet_S2C_EstateQueryCommodityResult{{0, 3, 20}, {0}});
    ASSERT_TRUE(discountShop.offer);
    EXPECT_EQ(discountShop.offer->sold, (std::set<int>{1}));
    EXPECT_FALSE(discountShop.offer->commodityAt(3)) << "the rules lack commodity 20";
    EXPECT_FALSE(discountShop.offer->commodityAt(4));

    s2c_dispatch_all.deliver(Packet_S2C_EstateBuyCommodityResult{EstateResult::ESTATE_OK});
    EXPECT_EQ(g_leadHero.money, 9000) << "nobody asked";

    const auto price = commodityPrice(*discountShop.offer->commodityAt(2), 2);
    ASSERT_TRUE(price);
    EXPECT_FALSE(price->inGold);
    ASSERT_TRUE(buyCommodity(*price));
    s2c_dispatch_all.deliver(Packet_S2C_EstateBuyCommodityResult{EstateResult::ESTATE_ERR_DAILY_COMMODITY_BUY_LIMIT});
    EXPECT_EQ(g_leadHero.money, 9000);
    ASSERT_TRUE(buyCommodity(*price));
    s2c_dispatch_all.deliver(Packet_S2C_EstateBuyCommodityResult{EstateResult::ESTATE_OK});
    EXPECT_EQ(g_leadHero.money, 9000 - price->price);
    EXPECT_EQ(discountShop.offer->sold, (std::set<int>{1, 2}));

    // Sent again after a time-out, a purchase is answered twice, and each answer books the good that its own request
    // named.
    s2c_dispatch_all.deliver(Packet_S2C_EstateQueryCommodityResult{{0, 3, 20}, {}});
    const auto first = commodityPrice(*discountShop.offer->commodityAt(1), 1);
    ASSERT_TRUE(first);
    g_leadHero.golds = g_leadHero.money = 9000;
    ASSERT_TRUE(buyCommodity(*first));
    advance(REPLY_TIMEOUT);
    ASSERT_TRUE(buyCommodity(*price));
    s2c_dispatch_all.deliver(Packet_S2C_EstateBuyCommodityResult{EstateResult::ESTATE_OK});
    EXPECT_EQ(discountShop.offer->sold, (std::set<int>{1}));
    EXPECT_EQ(first->inGold ? g_leadHero.golds : g_leadHero.money, 9000 - first->price);
    s2c_dispatch_all.deliver(Packet_S2C_EstateBuyCommodityResult{EstateResult::ESTATE_OK});
    EXPECT_EQ(discountShop.offer->sold, (std::set<int>{1, 2}));
    EXPECT_EQ(g_leadHero.money, 9000 - price->price - (first->inGold ? 0 : first->price));
}

// Both counts of the day's offer travel before their lists; a longer offer is read whole, so that the bought
// positions after it stay in place, and its first ten are kept.
TEST_F(ShopsReplies, ADiscountOfferKeepsItsBoughtPositionsBehindALongList) {
    ProtocolPacket none(S2C_ESTATE_QUERY_COMMODITY_RESULT, bytesOf("00 00"));
    EXPECT_TRUE(readRecord<Packet_S2C_EstateQueryCommodityResult>(none).ids.empty());
    ProtocolPacket many(S2C_ESTATE_QUERY_COMMODITY_RESULT, bytesOf("0c 000102030405060708 090a0b 01 00"));
    const auto read = readRecord<Packet_S2C_EstateQueryCommodityResult>(many);
    EXPECT_EQ(read.ids.size(), MAX_ESTATE_COMMODITY_COUNT);
    EXPECT_THAT(read.pos_ids, testing::ElementsAre(0));

    s2c_dispatch_all.deliver(read);
    EXPECT_EQ(discountShop.offer->sold, (std::set<int>{1})) << "bought position 0 is the first of the list";
    const auto price = commodityPrice(*discountShop.offer->commodityAt(4), 4);
    ASSERT_TRUE(price);
    ASSERT_TRUE(buyCommodity(*price));
    EXPECT_FALSE(buyCommodity(*price)) << "one purchase at a time";
}

}  // namespace
}  // namespace ink::test
