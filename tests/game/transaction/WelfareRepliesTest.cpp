#include <functional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/state/FestivalStore.h"
#include "game/state/GiftCodeStore.h"
#include "game/state/OnlineActivityStore.h"
#include "game/state/RedDots.h"
#include "game/state/RewardPackStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Scenes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using WelfareReplies = StateTest;

// The online-time state's reply lights the dot on a ready box alone; the notice also puts it out once the activity is
// over. Both keep the state as sent.
TEST_F(WelfareReplies, TheOnlineTimeDotFollowsAReadyBoxAndTheNoticeAlsoTheActivitysEnd) {
    struct Case {
        const char* name;
        std::function<void(const RewardState&)> deliver;
        RewardState state;
        bool marked;
    };
    const auto reply = [](const RewardState& state) {
        s2c_dispatch_all.deliver(Packet_s2c_OnlineActivityBaseInfo{state});
    };
    const auto notice = [](const RewardState& state) {
        s2c_dispatch_all.deliver(Packet_s2c_OnlineActivityUpdate{state});
    };
    const Case cases[] = {
        {"reply, over with a box ready", reply, {.end_left_time = 0, .pick_up_state = 1}, true},
        {"reply, running with none ready", reply, {.end_left_time = 60, .pick_up_state = 0}, false},
        {"notice, over with a box ready", notice, {.end_left_time = 0, .pick_up_state = 1}, false},
        {"notice, running with a box ready", notice, {.end_left_time = 60, .pick_up_state = 1}, true},
        {"notice, running with another state", notice, {.end_left_time = 60, .pick_up_state = 2}, false},
    };
    for (const Case& answer : cases) {
        SCOPED_TRACE(answer.name);
        updateBtnAction(BTN_ONLINEACTIVITY, !answer.marked);
        answer.deliver(answer.state);
        EXPECT_EQ(isButtonMarked(BTN_ONLINEACTIVITY), answer.marked);
        ASSERT_TRUE(g_online_activity);
        EXPECT_EQ(g_online_activity->end_left_time, answer.state.end_left_time);
        EXPECT_EQ(g_online_activity->pick_up_state, answer.state.pick_up_state);
    }
}

// An offline claim or a gift code answered once the player gave up waiting is booked all the same. Over the screen
// that asked, still open, it tips nothing and the screen stays; once that screen has closed its tip is told, as for
// any answer that comes after its screen. Waited for, it tips as ever.
TEST_F(WelfareReplies, AClaimOrACodeAnsweredAfterTheWaitGaveUpTipsOnlyOnceItsScreenHasClosed) {
    std::vector<bool> closesAsker;
    giftCodeRedeemed.connect(listener,
                             [&](const Asker& asker) { closesAsker.push_back(asker.open<Owner>() != nullptr); });
    struct Case {
        const char* answer;
        PendingRequestQueue<Asker>& askers;
        std::function<void()> deliver;
        const char* tip;
        std::function<void()> expectBooked;
    };
    const Case cases[] = {
        {"an offline claim refused", offlineRewardClaims,
         [] { s2c_dispatch_all.deliver(Packet_S2C_GetOfflineRewardResult{RewardPackResult::RET_GOLD_NOT_ENOUGH}); },
         "common.label.notEnoughGold", [] { EXPECT_TRUE(allRewards.offlineRewards); }},
        {"an offline claim granted", offlineRewardClaims,
         [] { s2c_dispatch_all.deliver(Packet_S2C_GetOfflineRewardResult{RewardPackResult::RET_OK}); }, nullptr,
         [] { EXPECT_FALSE(allRewards.offlineRewards || isButtonMarked(BTN_OFFLINEREWARD)); }},
        {"a gift code refused", giftCodeAskers,
         [] { s2c_dispatch_all.deliver(Packet_S2C_ExternalAccountGiftPayResult{.result = GiftCodeResult::Used}); },
         "gift.label.hasUsed", [] { EXPECT_EQ(g_leadHero.golds, 0); }},
        {"a gift code redeemed", giftCodeAskers,
         [] {
             s2c_dispatch_all.deliver(
                 Packet_S2C_ExternalAccountGiftPayResult{.result = GiftCodeResult::Redeemed, .gold = 10});
         },
         "common.label.getSuccessed", [] { EXPECT_EQ(g_leadHero.golds, 10); }},
    };
    struct When {
        const char* name;
        bool late, stays;
    };
    const When whens[] = {{"waited for", false, true},
                          {"late, over the screen that asked", true, true},
                          {"late, once the screen that asked has closed", true, false}};
    for (const Case& answered : cases) {
        for (const When& when : whens) {
            SCOPED_TRACE(std::string(answered.answer) + ", " + when.name);
            g_leadHero.golds = 0;
            s2c_dispatch_all.deliver(Packet_S2C_OfflineRewardStatus{4, 30});
            closesAsker.clear();
            auto& screen = runningScene().add<Node>();
            ASSERT_TRUE(answered.askers.begin(Asker(screen)));
            if (when.late) advance(REPLY_TIMEOUT + 1);
            if (!when.stays) screen.removeFromParent();
            answered.deliver();
            answered.expectBooked();
            const bool told = !when.late || !when.stays;
            if (answered.tip) {
                EXPECT_EQ(static_cast<bool>(tipped(answered.tip)), told);
            }
            if (!told) {
                EXPECT_TRUE(tips.empty()) << tips.front();
            }
            tips.clear();
            // Only a code waited for closes the panel that sent it.
            for (const bool closes : closesAsker) EXPECT_EQ(closes, !when.late);
            if (when.stays) screen.removeFromParent();
        }
    }
}

// A festival's gift stores the totals it brings and shows again only those that have moved; it marks the gift claimed
// and puts the dot out.
TEST_F(WelfareReplies, AFestivalsGiftShowsOnlyTheTotalsThatMoved) {
    g_kFestival.emplace(FestivalActivity{.iActiveId = 3});
    updateBtnAction(BTN_FESTIVAL, true);
    g_leadHero.golds = 10;
    g_leadHero.money = 20;
    g_leadHero.prestige = 30;
    g_leadHero.xiuwei = 40;
    redrawn.clear();
    s2c_dispatch_all.deliver(Packet_S2C_RevFestivalActiveRewardResult{.cResult = FestivalClaimResult::Claimed,
                                                                      .iActiveId = 3,
                                                                      .dGold = 10,
                                                                      .dMoney = 25,
                                                                      .iPrestige = 30,
                                                                      .iXiuwei = 41});
    EXPECT_EQ(redrawn, (std::vector<RoleValue>{RoleValue::Money, RoleValue::Xiuwei}));
    EXPECT_EQ(g_leadHero.money, 25);
    EXPECT_EQ(g_leadHero.xiuwei, 41);
    EXPECT_EQ(g_kFestival->cIsPicked, FESTIVAL_REWARD_PICKED);
    EXPECT_FALSE(isButtonMarked(BTN_FESTIVAL));
}

}  // namespace
}  // namespace ink::test
