#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_goldegg.h"
#include "game/protocol/protocol_c2s_merchant.h"
#include "game/protocol/protocol_s2c_goldegg.h"
#include "game/protocol/protocol_s2c_merchant.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// Fields that depend on the result, and lists whose count says less than what follows.
TEST(ShopsLayouts, ConditionalFieldsAndFixedLists) {
    // The merchant's cooldown follows only a purchase that went through.
    EXPECT_EQ(hexOf(Packet_S2C_GetMerchantBuyItemResult{MerchantBuyResult::SoldOut, 100, 20}),
              hex("02 0000000000005940 0000000000003440"));
    const auto bought =
        fromBytes<Packet_S2C_GetMerchantBuyItemResult>("01 0000000000005940 0000000000003440 0f000000 01 2c010000");
    ASSERT_TRUE(bought.cooldown);
    EXPECT_EQ(bought.cooldown->cd_id, 15);
    EXPECT_EQ(bought.cooldown->cd_time, 300);

    // The mall's reason follows only a failure.
    EXPECT_EQ(hexOf(Packet_S2C_MaketBuyResult{}), "00");
    EXPECT_EQ(fromBytes<Packet_S2C_MaketBuyResult>("01 04").failedReason, 4);
    EXPECT_THROW(fromBytes<Packet_S2C_MaketBuyResult>("01"), WireError);

    // Ten seller ids follow whatever count.
    std::string tenIds = "03 01000000 02000000 03000000";
    for (int unused = 0; unused < 7; ++unused) tenIds += " 00000000";
    const auto altered = fromBytes<Packet_S2C_SellerInfoAlter>(tenIds);
    EXPECT_EQ(altered.npc_ids, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_THROW(fromBytes<Packet_S2C_SellerInfoAlter>("03 01000000 02000000 03000000"), WireError);

    // The purchase notice: a one-byte name length, and attributes with a 16-bit count.
    const auto notice = fromBytes<Packet_S2C_MerchantBuyItemNtf>("01 02 6162 151d0600 0300 0000");
    EXPECT_EQ(notice.channel_id, ChatChannel::CC_ALL_SERVER);
    EXPECT_EQ(notice.name, "ab");
    EXPECT_EQ(notice.model_id, 400661);
    EXPECT_TRUE(notice.attrs.empty());

    EXPECT_EQ(hexOf(Packet_C2S_MarketBuyItem_1_2_7{2, 9, 3}), hex("02 09000000 03000000"));
    EXPECT_EQ(hexOf(Packet_C2S_MarketBuyItem{9, 3}), hex("09000000 03000000"));
    EXPECT_EQ(hexOf(Packet_C2S_MerchantBuyItem{7, 1}), hex("0700 01"));
    EXPECT_EQ(hexOf(Packet_C2S_SellerBuyItem{300225, 4, 12}), hex("c1940400 0400 0c00"));
}

// The gold eggs: the event's span, price and prizes; a break, whose gains follow their mask in bit order.
TEST(ShopsLayouts, GoldEggsTellTheirPrizesAndEachBreaksGains) {
    // from 1000 to 2000, 5 spare, 30 gold an egg; an item 400144 of quality 3, then 500 money
    const auto info = fromBytes<Packet_s2c_GoldEgg_Infos>(
        "e8030000 d0070000 05000000 1e000000 0200 08 01000000 101b0600 03000000 00 f4010000 00000000 00000000");
    EXPECT_EQ(info.info.start_time, 1000U);
    EXPECT_EQ(info.info.end_time, 2000U);
    EXPECT_EQ(info.info.spare_count, 5);
    EXPECT_EQ(info.info.cost_gold, 30);
    ASSERT_EQ(info.info.reward.size(), 2U);
    EXPECT_EQ(info.info.reward[0].type, GoldEggReward::ITEM);
    EXPECT_EQ(info.info.reward[0].id, 400144);
    EXPECT_EQ(info.info.reward[0].quality, 3);
    EXPECT_EQ(info.info.reward[1].count, 500);

    // egg 12 broke for gold: bits 0 and 8, 70 money and two of item 400144 in quality 4
    const auto broken =
        fromBytes<Packet_s2c_GoldEgg_Start>("00 01 0c00 0101 46000000 01000000 02000000 101b0600 04000000");
    EXPECT_EQ(broken.result, GoldEggResult::Broken);
    EXPECT_EQ(broken.cost_type, GoldEggCost::Gold);
    EXPECT_EQ(broken.egg_index, 12);
    EXPECT_EQ(broken.gains.money, 70);
    EXPECT_EQ(broken.gains.gold, 0);
    ASSERT_EQ(broken.gains.items.size(), 1U);
    EXPECT_EQ(broken.gains.items[0].num, 2);
    EXPECT_EQ(broken.gains.items[0].id, 400144);
    EXPECT_EQ(broken.gains.items[0].quality, 4);
    // A refusal still carries its echo and an empty mask.
    EXPECT_NE(fromBytes<Packet_s2c_GoldEgg_Start>("01 00 0300 0000").result, GoldEggResult::Broken);

    EXPECT_EQ(hexOf(Packet_c2s_GoldEgg_Start{GoldEggCost::Card, 3}), hex("00 0300"));
    EXPECT_EQ(hexOf(Packet_c2s_GoldEgg_Start{GoldEggCost::Gold, 12}), hex("01 0c00"));
    EXPECT_EQ(Packet_c2s_GoldEgg_Start::MESSAGE, 6166);
    EXPECT_EQ(Packet_s2c_GoldEgg_Infos::MESSAGE, 8212);
    EXPECT_EQ(Packet_s2c_GoldEgg_Start::MESSAGE, 8213);
}

// A merchant's good holds at most ten attributes: of a larger count, ten pairs follow and then the next good.
TEST(ShopsLayouts, MerchantGoodsAreEightWithTheirAttributes) {
    Packet_S2C_GetMerchantItemsResult goods{.cd_gold = 5};
    goods.item_list[0] = {.id = 1, .item_id = 400261, .gold = 12, .quality = 2, .quantity = -1};
    goods.item_list[0].attach_attr = {{.type = 1, .val = 12.5}};
    const std::string good = "0100 851b0600 0c000000 0200 ffff 0100 0100 0000000000002940";
    const std::string empty = " 0000 00000000 00000000 0000 0000 0000";
    std::string rest;
    for (int index = 1; index < 8; ++index) rest += empty;
    EXPECT_EQ(hexOf(goods), hex("0500 " + good + rest));

    std::string crowded = "0500 0100 851b0600 0c000000 0200 ffff 0b00";
    for (int attribute = 0; attribute < 10; ++attribute) crowded += " 0100 0000000000002940";
    const std::string second = " 0200 861b0600 0d000000 0100 0300 0000";
    std::string others;
    for (int index = 2; index < 8; ++index) others += empty;
    const auto read = fromBytes<Packet_S2C_GetMerchantItemsResult>(crowded + second + others);
    EXPECT_EQ(std::ssize(read.item_list[0].attach_attr), EQUIP_MAX_ATTR_COUNT);
    EXPECT_EQ(read.item_list[0].gold, 12);
    EXPECT_EQ(read.item_list[1].item_id, 400262);
    EXPECT_EQ(read.item_list[1].gold, 13);
    EXPECT_EQ(read.item_list[1].quantity, 3);
    EXPECT_THROW(fromBytes<Packet_S2C_GetMerchantItemsResult>(crowded + second + others.substr(0, others.size() - 2)),
                 WireError);
}

// The seller's list ends the message: of more than a hundred goods, the first hundred are kept, and no more are
// read, whether the server sends the rest or only the hundred.
TEST(ShopsLayouts, TheSellerKeepsItsFirstHundredGoods) {
    for (const int sent : {120, 100}) {
        std::string body = bytesOf("c1940400 7800");
        for (int id = 0; id < sent; ++id) {
            body += std::string{static_cast<char>(id), '\0'} + bytesOf("ffffffff 00000000 00000000 6400");
        }
        const auto read =
            decode<Packet_S2C_GetSellerInfoResult>(ProtocolPacket(Packet_S2C_GetSellerInfoResult::MESSAGE, body));
        ASSERT_EQ(read.items.size(), 100u) << sent;
        EXPECT_EQ(read.items.back().id, 99);
        EXPECT_EQ(read.items.back().rest_count, -1);
        EXPECT_EQ(read.items.back().discount, 100);
    }
}

}  // namespace
}  // namespace ink::test
