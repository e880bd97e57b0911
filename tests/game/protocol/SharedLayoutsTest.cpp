/*
 * Pins the numbers and byte layouts of messages shared by many features: segment bounds, masked
 * player and reward records, login replies, cooldowns, roles and chat. Encoding tests compare a
 * filled struct with literal hex, while decoding tests feed hex built from repeated rows. Many
 * decoding cases announce more rows than the reader keeps, or than the body holds, to show that
 * the limit decides where reading stops.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/BroadcastPlayerInfo.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_chat.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_util.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// A segment ends where its width does: most hold a hundred numbers, the anti-addiction and the cost ones ten.
TEST(SharedLayouts, TheSharedSegmentsEndWhereTheirWidthsDo) {
    using Numbers = std::vector<MessageType>;
    // In the pairs listed here a server segment starts 2048 above its client one, as 64 and 2112
    // or 664 and 2712 show, so moving one side means moving the other.
    EXPECT_EQ((Numbers{C_2_S_BASE, S_2_C_BASE, C2S_BATTLE_SEGMENT, S2C_BATTLE_SEGMENT, C2S_CDTIME_SEGMENT,
                       S2C_CDTIME_SEGMENT, C2S_CDTIME_SEGMENT_END}),
              (Numbers{64, 2112, 664, 2712, 1664, 3712, 1764}));
    EXPECT_EQ((Numbers{C2S_COMMON_SEGMENT, C2S_COMMON_SEGMENT_END, C2S_COST_SEGMENT, C2S_COST_SEGMENT_END}),
              (Numbers{7064, 7074, 7164, 7174}));
    EXPECT_EQ((Numbers{S2C_COMMON_SEGMENT, S2C_COMMON_SEGMENT_END, S2C_COST_SEGMENT, S2C_COST_SEGMENT_END}),
              (Numbers{9112, 9122, 9212, 9222}));
    EXPECT_EQ((Numbers{S2C_REFRESH_SEGMENT, S2C_REFRESH_SEGMENT_END, C2S_UTIL_SEGMENT_END, S2C_UTIL_SEGMENT_END}),
              (Numbers{4012, 4112, 7364, 9412}));
    EXPECT_LT(S2C_SEND_SYSTEM_NTF_END, S2C_COMMON_SEGMENT_END);
}

TEST(SharedLayouts, APlayerRecordHoldsOnlyTheGroupsOfItsMask) {
    // The mask follows from the fields that are set: name is bit 3 and gang bit 13, together
    // 0x2008, sent as 08200000. The player's name has a length of two bytes, the gang's name a
    // length of one.
    EXPECT_EQ(hexOf(BroadcastPlayerInfo{.charac_id = 9, .name = "ab", .gang = {{5, "c"}}}),
              hex("0900000000000000 08200000 0200 6162 05000000 01 63"));
    // The id is sent even when it is zero, ahead of the mask. Bits 14 and 15 make 0xc000 for the
    // titles and the fashion.
    EXPECT_EQ(hexOf(BroadcastPlayerInfo{.titles = {{{1, 2}}}, .fashion_id = 3}),
              hex(zeros(8) + "00c00000 01 0100 0200 03"));
    EXPECT_EQ(hexOf(BroadcastPlayerInfo{.charac_id = 1, .potential = 0x1234}),
              hex("0100000000000000 00040000 34120000"));
}

TEST(SharedLayouts, TheThreeRewardFormsDiffer) {
    // The mask 0x2281 has four bits for four groups: a scrollscore set to 0 still takes its bit
    // and its four bytes, unlike one left unset. Money is an eight-byte double in this form and a
    // four-byte integer in the two below.
    EXPECT_EQ(hexOf(Packet_S2C_GetReward{.money = 2.0, .crystalList = {{1, 7}}, .scrollscore = 0, .foob = 4}),
              hex("0000 8122 0000000000000040 01000000 01000000 07000000 00000000 04000000"));

    // In these notices a crystal's num goes out before its type, so the 7 precedes the 1.
    const RewardNotice reward{.money = 2, .crystals = {{.num = 7, .type = 1}}, .items = {{3, 4, 5}}};
    const std::string masked = "02000000 01000000 07000000 01000000 01000000 03000000 04000000 05000000";
    // The mask 0x1181 is the broadcast's 0x0181 (money, crystals and items) with bit 12 added, and
    // the extra values follow the shared part.
    EXPECT_EQ(hexOf(Packet_s2c_GetRewardNtf{RewardSource::OpenedItem, reward, {}, 6, {{{1, 2, 3}, 4}}}),
              hex("0600 8111" + masked + "06000000 01000000 02000000 03000000 04000000"));
    // The role's name, level and number stand between the source and the mask, so the masked part
    // starts at a place that depends on the length of the name.
    EXPECT_EQ(hexOf(Packet_s2c_GetRewardBroadcast2{RewardSource::GoldEgg, {"a", 2, 3}, reward}),
              hex("c702 0100 61 0200 03000000 8101" + masked));
}

// The reward overlay and the festival window draw at most ten; a refusal ends at its result.
TEST(SharedLayouts, TheLoginRepliesKeepTheirFirstTenAndARefusalCarriesNothingMore) {
    // The byte 03 does not bound the items: four rows follow it and all four are read, as the
    // check of items[3] shows. A task reward ends after its type byte, so the length of a row
    // depends on its type.
    const std::string instance = "0200000000000000 01 05000000 03" + repeated("07000000 01 0200", 4);
    const std::string task = "0100000000000000 02";
    const auto unclaimed = fromBytes<Packet_S2C_GetUnreceivedRewardResult>("0c" + instance + repeated(task, 11));
    ASSERT_EQ(unclaimed.rewards.size(), 10U);
    EXPECT_EQ(unclaimed.rewards[0].instance_id, 5);
    EXPECT_EQ(unclaimed.rewards[0].items[3].count, 2);
    EXPECT_EQ(unclaimed.rewards[9].type, REWARD_TYPE_TASK);
    // Rows beyond the tenth are never read: a count above what the body holds still gives the ten.
    EXPECT_EQ(fromBytes<Packet_S2C_GetUnreceivedRewardResult>("0c" + instance + repeated(task, 9)).rewards.size(), 10U);
    EXPECT_EQ(fromBytes<Packet_S2C_RankQuerySelfRankResult>("0c" + repeated("01 03000000 02", 10)).ranks.size(), 10U);
    const std::string row = "01000000" + zeros(8) + "00" + zeros(8) + "0100 61 0200 01";
    // The count 0x18 announces 24 rows, while the page holds and keeps 20.
    EXPECT_EQ(fromBytes<Packet_S2C_RankQueryRankResult>("00 0100 0200 00 18" + repeated(row, 20)).rows.size(), 20U);

    const std::string festival = "04000000 00 3c000000 0000 0000 0000" + zeros(16);
    const std::string item = "07000000 01 05000000";
    EXPECT_EQ(fromBytes<Packet_S2C_FestivalActiveStartNtf>(festival + "0c" + repeated(item, 12)).festival.kItems.size(),
              10U);
    EXPECT_TRUE(fromBytes<Packet_S2C_FestivalActiveStartNtf>(festival + "00").festival.kItems.empty());
    EXPECT_EQ(fromBytes<Packet_S2C_FestivalActiveStartNtf>(festival + "0c" + repeated(item, 10)).festival.kItems.size(),
              10U);
    // The claim reply is tried with a count of 11 over ten rows, so it too must stop at its limit
    // and not at the count.
    const std::string claimed = "00 04000000" + zeros(16) + zeros(8);
    EXPECT_EQ(fromBytes<Packet_S2C_RevFestivalActiveRewardResult>(claimed + "0b" + repeated(item, 10)).kItems.size(),
              10U);

    // For the claim and the rank page the single result byte is the whole refusal.
    EXPECT_EQ(fromBytes<Packet_S2C_RevFestivalActiveRewardResult>("01").cResult, FestivalClaimResult::Failed);
    EXPECT_TRUE(fromBytes<Packet_S2C_RankQueryRankResult>("01").rows.empty());
    EXPECT_TRUE(fromBytes<Packet_S2C_QueryRoleResult>("01 00000000 0000 0000").roles.empty());
}

// The cooldowns and a gift ticket's items end their bodies: beyond a hundred and ten, rows are neither read nor needed.
TEST(SharedLayouts, TheCooldownsAndTheGiftsKeepTheirFirstRowsAndReadNoFurther) {
    // One row is id 19, two single bytes and 60 seconds. The count 0x65 says 101, and the loop
    // sends the body once with a row short of that and once complete, expecting the same hundred.
    const std::string cooldown = "13000000 01 00 3c000000";
    for (const int sent : {100, 101}) {
        const auto all = fromBytes<Packet_S2C_GetAllCDTimeResult>("65" + repeated(cooldown, sent));
        ASSERT_EQ(all.items.size(), 100U) << sent;
        EXPECT_EQ(all.items[99].id, CD_ESTATE_HALL);
        EXPECT_EQ(all.items[99].cd_sec, 60);
    }
    const std::string item = "07000000 02 0300";
    for (const int sent : {10, 12}) {
        const auto gift =
            fromBytes<Packet_S2C_ExternalAccountGiftPayResult>("00 05000000 06000000 0c" + repeated(item, sent));
        ASSERT_EQ(gift.items.size(), 10U) << sent;
        EXPECT_EQ(gift.gold, 5);
        EXPECT_EQ(gift.items[9].count, 3);
    }
}

TEST(SharedLayouts, TheLoginRequestPadsItsTexts) {
    // A length counts the text and not its field: "ab" is sent as length 2 and then fills 180
    // bytes, "1" fills 30. The 32 characters after the two numbers have no length before them, as
    // do the empty texts that follow.
    const Packet_C2S_Login login{"ab", "1", 2, 1, std::string(32, 'f'), "", "", 3};
    EXPECT_EQ(hexOf(login), hex("0200 6162" + zeros(178) + "0100 31" + zeros(29) + "02000000 01" +
                                std::string(64, '6') + zeros(124) + "0300000000000000"));
}

TEST(SharedLayouts, TheRoleRecordEndsWithItsCompanion) {
    // The last of the 185 zero bytes is the flag for the companion. With one set, 184 bytes stay
    // as they were, the flag turns to 01 and the companion's fields follow.
    const std::string bare = hexOf(LeadRole{});
    EXPECT_EQ(bare, zeros(185));
    EXPECT_EQ(hexOf(LeadRole{.beauty = {{"a", 1, 2, 3, {{4, 5, 6}}, 7}}}),
              hex(zeros(184) + "01 0100 61 01000000 02000000 03000000 01000000 04000000 05000000 06000000 07000000"));
}

TEST(SharedLayouts, ChatLinesCarryVipAndMarkOnlyWhenFlagged) {
    ChatMessage line{.serverId = "1005",
                     .channel_id = ChatChannel::World,
                     .sender_type = ChatSender::Player,
                     .sender_name = "a",
                     .if_lvl = 3,
                     .message = "b"};
    // The sender's name has a length of one byte and a field of 30, so one letter is followed by
    // 29 zeros.
    const std::string head = "0400 31303035 02 00 00 01 01 61" + zeros(29) + "0300 00000000";
    EXPECT_EQ(hexOf(line), hex(head + "00 00 0100 62"));
    line.vip = 6;
    line.mark = "c";
    // Each flag stands directly before its own value, so vip 6 adds two bytes and the mark adds a
    // length and a 90-byte field, all ahead of the message text.
    EXPECT_EQ(hexOf(line), hex(head + "01 0600 01 0100 63" + zeros(89) + "0100 62"));

    // The id "1005" gives server 5, while an empty id or one with letters in it gives 0.
    EXPECT_EQ(line.serverNumber(), 5);
    for (const char* id : {"", "s10x5"}) EXPECT_EQ(ChatMessage{.serverId = id}.serverNumber(), 0);

    EXPECT_EQ(hexOf(Packet_C2S_ChatMsg{"1", ChatChannel::Private, true, "a", "b"}),
              hex("0000 31" + zeros(29) + "05 01 01 61" + zeros(29) + "0100 62"));
    // Without a receiver the name's length is 0, yet its 30 bytes are still sent, so the message
    // text starts at the same place as in the private line.
    EXPECT_EQ(hexOf(Packet_C2S_ChatMsg{"1", ChatChannel::World, false, "", "b"}),
              hex("0000 31" + zeros(29) + "02 00 00" + zeros(30) + "0100 62"));

    // A sender name's field is always 30 bytes wide, whatever its length says.
    const std::string named = "0000 00 00 00 01 04 61626364 6566" + zeros(24) + "0000 00000000 00 00 0000";
    EXPECT_EQ(fromBytes<Packet_S2C_ChatMsg>(named).line.sender_name, "abcd");
}

TEST(SharedLayouts, AnItemShownOnAChannelKeepsNoMoreThanItsAttributesLimit) {
    // A length of 600 is followed by the 512 bytes of the limit only.
    const std::string shown = "0100 61" + zeros(3 * 4 + 8 + 1 + 4) + "5802" + repeated("78", ITEM_ATTRS_STR_LEN);
    EXPECT_EQ(fromBytes<Update_S2C_Show_Equip>(shown).attrs, std::string(ITEM_ATTRS_STR_LEN, 'x'));
}

}  // namespace

}  // namespace ink::test
