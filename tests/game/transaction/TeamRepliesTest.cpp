#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/state/ChatBus.h"
#include "game/state/InstanceStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TeamInvites.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using TeamReplies = StateTest;

// Only a won fight costs stamina, the free stamina first, and with no screen of the instances open.
TEST_F(TeamReplies, OnlyAWonFightCostsStamina) {
    g_leadHero.stamina_cur = 20;
    g_leadHero.free_stamina = 3;
    s2c_dispatch_all.deliver(Packet_S2C_TeamBattleResult{InstanceFightResult::Lost, 7});
    s2c_dispatch_all.deliver(Packet_S2C_TeamBattleResult{InstanceFightResult{3}, 7});
    ASSERT_TRUE(requestStoryFight(1001, 7, false));
    s2c_dispatch_all.deliver(Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Lost, 8});
    EXPECT_EQ(g_leadHero.stamina_cur, 20);
    EXPECT_EQ(g_leadHero.free_stamina, 3);

    s2c_dispatch_all.deliver(Packet_S2C_TeamBattleResult{InstanceFightResult::Won, 7});
    EXPECT_EQ(g_leadHero.free_stamina, 0);
    EXPECT_EQ(g_leadHero.stamina_cur, 18);
    Clock::advance(3);
    ASSERT_TRUE(requestStoryFight(1001, 7, false));
    s2c_dispatch_all.deliver(Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Won, 8});
    EXPECT_EQ(g_leadHero.stamina_cur, 17);
}

TEST_F(TeamReplies, EachRefusedInvitationTellsItsReason) {
    const struct {
        int result;
        const char* key;
    } cases[]{{5, "challengeCopy.label.levelLimit"},
              {6, "challengeCopy.label.inTeam"},
              {7, "challengeCopy.label.numberLimit"},
              {8, "challengeCopy.label.inviteNumberLimit"},
              {0, nullptr},
              {3, nullptr}};
    for (const auto& [result, key] : cases) {
        inviteToTeam(5);
        s2c_dispatch_all.deliver(Packet_S2C_TeamInstanceInviteFriendResult{TeamInviteResult{std::int8_t(result)}});
        if (key) {
            EXPECT_TRUE(tipped(key)) << result;
        }
        EXPECT_THAT(tips, testing::IsEmpty()) << result;
    }
}

// A refusal that no invitation asked for, or that comes once the player gave up waiting over the screen that invited,
// still open, tells nothing; once that screen has closed, a late refusal is told.
TEST_F(TeamReplies, ARefusalAfterTheWaitOrUnaskedTellsNothing) {
    const Packet_S2C_TeamInstanceInviteFriendResult refused{TeamInviteResult::QuotaUsedUp};
    s2c_dispatch_all.deliver(refused);
    auto& lobby = runningScene().add<Node>();
    inviteToTeam(5, Asker(lobby));
    Clock::advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(refused);
    EXPECT_THAT(tips, testing::IsEmpty());
    inviteToTeam(7, Asker(lobby));
    Clock::advance(REPLY_TIMEOUT + 1);
    lobby.removeFromParent();
    s2c_dispatch_all.deliver(refused);
    EXPECT_TRUE(tipped("challengeCopy.label.inviteNumberLimit"));
    EXPECT_THAT(tips, testing::IsEmpty());
    // The late answers were their invitations': the next one's refusal is told.
    inviteToTeam(6);
    s2c_dispatch_all.deliver(refused);
    s2c_dispatch_all.deliver(refused);
    EXPECT_TRUE(tipped("challengeCopy.label.inviteNumberLimit"));
    EXPECT_THAT(tips, testing::IsEmpty());
}

// A friend's invitation is a system line whose name takes its colour from each full ten of inner force.
TEST_F(TeamReplies, InvitationNoticesColourTheNameByTensOfInnerForce) {
    const struct {
        std::int16_t innerForceLevel;
        const char* color;
    } cases[]{{0, "#ffffff"},  {9, "#ffffff"},  {10, "#33ccff"}, {19, "#33ccff"}, {20, "#66ff33"},
              {30, "#8000ff"}, {39, "#8000ff"}, {40, "#ff8000"}, {45, "#ff8000"}};
    for (const auto& [innerForceLevel, color] : cases) {
        const std::string name = fmt::format("<font color='{}'>Bob</font>", color);
        s2c_dispatch_all.deliver(Packet_S2C_TeamInstanceInviteDisplay{"Bob", innerForceLevel, 300, 2});
        const ChatMessage& paid = g_chatMsg.back();
        EXPECT_EQ(paid.message, commonText("inviteFriend.label.guangbo", "", name, 300)) << innerForceLevel;
        EXPECT_EQ(paid.channel_id, ChatChannel::CC_SYSTEM);
        EXPECT_EQ(paid.sender_type, ChatSender::Nobody);
        EXPECT_TRUE(paid.is_html);
        EXPECT_EQ(paid.if_lvl, innerForceLevel);
        EXPECT_EQ(paid.innerForceRound, 2);

        s2c_dispatch_all.deliver(Packet_S2C_TeamInstanceAfterInviteDisplay{"Bob", innerForceLevel, 0});
        EXPECT_EQ(g_chatMsg.back().message, commonText("inviteFriend.label.guangbo2", "", name)) << innerForceLevel;
    }
}

}  // namespace
}  // namespace ink::test
