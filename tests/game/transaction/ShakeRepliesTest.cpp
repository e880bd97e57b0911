#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/state/ShakeStore.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using ShakeReplies = StateTest;

std::vector<int> claimedIds() {
    std::vector<int> claimed;
    for (const IconReward& reward : g_shake_icon) {
        if (reward.isClaimed()) claimed.push_back(reward.id);
    }
    return claimed;
}

// A claim answered after its time-out, when the player has claimed another since, books the one that it answers.
TEST_F(ShakeReplies, ClaimsAreBookedOldestFirst) {
    g_shake_icon = {{.id = 11}, {.id = 12}, {.id = 13}};
    for (const int claimed : {11, 12, 13}) {
        ASSERT_TRUE(pendingShakeClaims.begin({claimed}));
        advance(REPLY_TIMEOUT);
    }
    s2c_dispatch_all.deliver(Packet_s2c_ShakeReward_GetReward{ShakeOutcome::Granted});
    EXPECT_THAT(claimedIds(), testing::ElementsAre(11));
    s2c_dispatch_all.deliver(Packet_s2c_ShakeReward_GetReward{ShakeOutcome::Failed});
    s2c_dispatch_all.deliver(Packet_s2c_ShakeReward_GetReward{ShakeOutcome::Granted});
    EXPECT_THAT(claimedIds(), testing::ElementsAre(11, 13));
    // One more answer finds nothing asked for, and books nothing.
    s2c_dispatch_all.deliver(Packet_s2c_ShakeReward_GetReward{ShakeOutcome::Granted});
    EXPECT_THAT(claimedIds(), testing::ElementsAre(11, 13));
}

}  // namespace
}  // namespace ink::test
