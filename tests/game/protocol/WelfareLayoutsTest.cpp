/*
 * Pins the bytes of the online reward and online activity messages, together with the activity's
 * message numbers. Each layout is checked by encoding a struct, so a changed width, order or
 * default shows up as a hex difference.
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_online_activity.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

TEST(WelfareLayouts, AnOnlineRewardsNewItemHasNoTimeLimit) {
    // The change list pairs a 64-bit id with a signed count, so -1 is ffffffff. In the new item,
    // two zero 32-bit fields sit between the count 8 and the attributes; the attribute's value 1
    // is a double, 3ff0000000000000 before its bytes are reversed.
    const NewItemEntry item{.new_item_id = 5, .new_model_id = 6, .quality = 7, .new_count = 8, .attach_attr = {{9, 1}}};
    EXPECT_EQ(hexOf(Packet_S2C_GetOnlineRewardResult{.money = 1, .gold = 2, .changes = {{{3, -1}}, {item}}}),
              hex("00000000 00 01000000 02000000 "
                  "0100 0300000000000000 ffffffff "
                  "0100 0500000000000000 06000000 07 08000000 00000000 00000000 0100 0900 000000000000f03f"));
    // This reply stops after five bytes: the money, gold and lists of the case above are not
    // written, not even as zeros.
    EXPECT_EQ(hexOf(Packet_S2C_GetOnlineRewardResult{4, RewardPackResult::RET_FCM}), hex("04000000 02"));
}

TEST(WelfareLayouts, TheOnlineTimeActivityKeepsItsNumbersAndAClaimCarriesTheBoxAlone) {
    using Numbers = std::vector<MessageType>;
    EXPECT_EQ((Numbers{Packet_c2s_OnlineActivityBaseInfo::MESSAGE, Packet_c2s_OnlineActivityDetailInfo::MESSAGE,
                       Packet_c2s_OnlineActivityGetReward::MESSAGE}),
              (Numbers{4964, 4965, 4966}));
    EXPECT_EQ((Numbers{Packet_s2c_OnlineActivityBaseInfo::MESSAGE, Packet_s2c_OnlineActivityUpdate::MESSAGE,
                       Packet_s2c_OnlineActivityDetailInfo::MESSAGE, Packet_s2c_OnlineActivityGetReward::MESSAGE}),
              (Numbers{7012, 7013, 7014, 7015}));
    EXPECT_EQ(hexOf(Packet_c2s_OnlineActivityGetReward{9}), hex("09000000"));
    EXPECT_EQ(hexOf(Packet_s2c_OnlineActivityUpdate{{.end_left_time = 60, .pick_up_state = 1}}), hex("3c000000 01"));
}

TEST(WelfareLayouts, TheDaysBoxesFollowAChunkHeader) {
    const BoxReward box{4, 5, OnlineBoxState::PICKED, 6, 7, 8, 9, 10, {{11, 1, 12}}};
    // The header keeps its defaults, end flag 1, offset 0 and length 0, so the length is not
    // filled in from the box behind it. The boxes and a box's own rewards are each counted in one
    // byte.
    EXPECT_EQ(hexOf(Packet_s2c_OnlineActivityDetailInfo{.reward = {1, 2, 3, {box}}}),
              hex("01 00000000 0000 01000000 02000000 03000000 01 "
                  "04000000 05000000 02 06000000 07000000 08000000 09000000 0a000000 01 0b000000 01 0c00"));
}

}  // namespace
}  // namespace ink::test
