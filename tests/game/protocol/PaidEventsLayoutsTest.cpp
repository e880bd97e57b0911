/*
 * Pins the encoded bytes of the fund and money tree messages, comparing each filled struct with
 * literal hex whose numbers are written lowest byte first. The field widths matter most here,
 * since neighbouring counts, ids and results take one, two or four bytes.
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_s2c_dailyrecharge.h"
#include "game/protocol/protocol_s2c_fund.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

TEST(PaidEventsLayouts, AFundListsItsDaysAfterAShortCount) {
    const FundDayInfo fund{.fund_id = 1,
                           .cost_gold = 300,
                           .current_day_id = 2,
                           .dailyReward = {{1, FundDayStatus::Taken, 60, 5000}, {2, FundDayStatus::Due, 60, 0}}};
    // The list of funds is counted in one byte but the days of a fund in two: 0200 after the
    // current day is the count, and each day then takes eleven bytes, as id 2, status 1 and two
    // amounts of 4.
    EXPECT_EQ(hexOf(Packet_s2c_Fund_Infos{.buy_fund_id = 1, .fund = {fund}}), hex("01 01 01000000 2c010000 0200 0200 "
                                                                                  "0100 01 3c000000 88130000 "
                                                                                  "0200 00 3c000000 00000000"));
    // The answers name the fund in one byte, although the requests send four.
    EXPECT_EQ(hexOf(Packet_c2s_Fund_Buy{2}), hex("02000000"));
    EXPECT_EQ(hexOf(Packet_s2c_Fund_Buy{FundResult::Done, 2, 800}), hex("00 02 20030000"));
    // A result number given by cast goes out as its plain byte, and the fund id, 300 and 12000
    // still follow it.
    EXPECT_EQ(hexOf(Packet_s2c_Fund_GetReward{static_cast<FundResult>(7), 3, 300, 12000}),
              hex("07 03 2c010000 e02e0000"));
}

TEST(PaidEventsLayouts, TheMoneyTreesStateEndsWithTwoShortListsOfRewardIds) {
    // A treeCD of -1 is sent as ffffffff, so the field must stay signed to survive the trip. Both
    // lists at the end use one byte for the count and one for each id: 02 01 02, then 01 05.
    EXPECT_EQ(hexOf(Packet_s2c_DailyRecharge_Infos{.rewardCD = 60,
                                                   .treeCD = -1,
                                                   .has_charge = 1,
                                                   .has_reward = 0,
                                                   .treeLvl = 2,
                                                   .waterCnt = 3,
                                                   .rewards = {1, 2},
                                                   .tree_rewards = {5}}),
              hex("3c000000 ffffffff 01 00 02 03000000 02 01 02 01 05"));
    EXPECT_EQ(hexOf(Packet_s2c_DailyRecharge_Water{DailyRechargeResult::Done, 720, 9}), hex("00 d0020000 09"));
}

}  // namespace
}  // namespace ink::test
