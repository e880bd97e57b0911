#include <functional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/state/GiftCodeStore.h"
#include "game/state/RedDots.h"
#include "game/state/RewardPackStore.h"
#include "game/toolkit/Scenes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using WelfareReplies = StateTest;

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

}  // namespace
}  // namespace ink::test
