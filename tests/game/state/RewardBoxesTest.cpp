#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/state/PendingRequest.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RoleStore.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using RewardBoxes = StateTest;

// A paid box asked again after its time-out is answered twice, and neither answer names its box: each opens its own
// request's box at the price of the boxes open by then, and an answer that nobody asked for opens and tells nothing.
TEST_F(RewardBoxes, EachAnswerOpensTheBoxOfItsOwnRequest) {
    constexpr std::int64_t REWARD = 77;
    storePassGateReward({.id = REWARD, .item = {{{400241, 1, 1}, {400242, 1, 1}, {400243, 1, 1}, {400244, 1, 1}}}});
    g_leadHero.golds = 100;
    std::vector<int> opened;
    rewardBoxOpened.connect(listener, [&opened](RewardBoxId id) { opened.push_back(id.box); });
    openFreeBox({REWARD, 0});
    const Asker row(runningScene().add<Node>());

    s2c_dispatch_all.deliver(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Refused});
    s2c_dispatch_all.deliver(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Opened});
    EXPECT_EQ(opened, std::vector<int>{0});
    EXPECT_EQ(g_leadHero.golds, 100);
    EXPECT_TRUE(raisedTips.empty()) << "a refusal of nothing asked";

    ASSERT_TRUE(requestPaidBox({REWARD, 1}, row));
    EXPECT_FALSE(requestPaidBox({REWARD, 2}, row)) << "the first still waits";
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(requestPaidBox({REWARD, 2}, row));
    s2c_dispatch_all.deliver(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Opened});
    s2c_dispatch_all.deliver(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Opened});
    EXPECT_EQ(opened, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(g_leadHero.golds, 70) << "10 for the second box, 20 for the third";

    s2c_dispatch_all.deliver(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Opened});
    EXPECT_EQ(g_leadHero.golds, 70) << "a third answer asked nothing";

    // A refusal that comes once the busy indicator gave up is booked, and tips nothing over the popup.
    ASSERT_TRUE(requestPaidBox({REWARD, 3}, row));
    advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Refused});
    EXPECT_TRUE(raisedTips.empty());
    EXPECT_FALSE(isBoxOpened({REWARD, 3}));
    ASSERT_TRUE(requestPaidBox({REWARD, 3}, row));
    s2c_dispatch_all.deliver(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Refused});
    EXPECT_EQ(raisedTips.size(), 1U) << "one in time is told";
}

}  // namespace
}  // namespace ink::test
