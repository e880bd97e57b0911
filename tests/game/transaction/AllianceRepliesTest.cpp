#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/state/AllianceStore.h"
#include "game/state/ChatBus.h"
#include "game/state/RedDots.h"
#include "game/state/Store.h"
#include "game/state/TimedEvents.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using AllianceReplies = StateTest;

TEST_F(AllianceReplies, TheTaskListIsBookedByPositionAndAShortOneChangesWhatItLacksNot) {
    int redrawn = 0;
    allianceTasksChanged.connect(listener, [&redrawn] { ++redrawn; });
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetTasks{{{1, 40}, {2, 5}}});
    EXPECT_EQ(g_allianceTaskInfo.count1, 40);
    EXPECT_EQ(g_allianceTaskInfo.count2, 5);

    s2c_dispatch_all.deliver(Packet_s2c_AlliGetTasks{{{2, ALLIANCE_TASK_TAKEN}}});
    EXPECT_EQ(g_allianceTaskInfo.count1, ALLIANCE_TASK_TAKEN) << "by position, whatever its id";
    EXPECT_EQ(g_allianceTaskInfo.count2, 5);
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetTasks{});
    EXPECT_EQ(g_allianceTaskInfo.count1, ALLIANCE_TASK_TAKEN);
    EXPECT_EQ(redrawn, 3);
}

TEST_F(AllianceReplies, MaterialIsBookedWhateverItsResultAndATakenRewardByWhatWasAsked) {
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetMaterial{.curItemCount = 700, .leftRobCount = 30, .exitTimes = 2});
    EXPECT_EQ(g_allianceTaskInfo.curItemCount, 700);
    EXPECT_EQ(g_allianceTaskInfo.leftCount, 30);
    ASSERT_TRUE(g_alliance.material.has_value());
    EXPECT_EQ(g_alliance.material->result, AlliResult::Refused);

    g_allianceTaskInfo.count2 = 5;
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetReward{AlliResult::Ok});
    EXPECT_EQ(g_allianceTaskInfo.count2, 5) << "nothing was asked";
    ASSERT_TRUE(claimAllianceTask(AllianceTask::Enemies));
    EXPECT_FALSE(claimAllianceTask(AllianceTask::Material)) << "one claim at a time";
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetReward{AlliResult::Refused});
    EXPECT_EQ(g_allianceTaskInfo.count2, 5);
    ASSERT_TRUE(claimAllianceTask(AllianceTask::Enemies));
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetReward{AlliResult::Ok});
    EXPECT_EQ(g_allianceTaskInfo.count2, ALLIANCE_TASK_TAKEN);
}

TEST_F(AllianceReplies, JoiningAddsItsGoldAndLeavingTakesTheGangFieldsWithIt) {
    g_leadHero.golds = 50;
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoin{.result = AlliResult::Refused, .gold = 100, .alliID = 2});
    EXPECT_EQ(g_leadHero.alliance_id, 0);
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoin{.result = AlliResult::Ok, .gold = 0, .alliID = 2});
    EXPECT_EQ(g_leadHero.golds, 50) << "no gold granted";
    EXPECT_EQ(g_leadHero.alliance_id, 2);
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoinFollow{AlliResult::Ok, ALLIANCE_NOT_CHOSEN});
    EXPECT_EQ(g_leadHero.alliance_id, ALLIANCE_NOT_CHOSEN);
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoin{.result = AlliResult::Ok, .gold = 100, .alliID = 3});
    EXPECT_EQ(g_leadHero.golds, 150);

    g_leadHero.gang_flag = "澜";
    g_leadHero.gangCityID = 4;
    s2c_dispatch_all.deliver(Packet_s2c_AlliExit{AlliResult::Ok, 40});
    EXPECT_EQ(g_leadHero.alliance_id, 0);
    EXPECT_EQ(g_leadHero.golds, 40) << "the reply holds the new total";
    EXPECT_TRUE(g_leadHero.gang_flag.empty());
    EXPECT_EQ(g_leadHero.gangCityID, 0);
}

TEST_F(AllianceReplies, OnlyStatusOneIsASealEventAndItsEndPostsOnlyAFullOutcome) {
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealStatusQuery{1});
    EXPECT_TRUE(isButtonMarked(BTN_ALLISEAL));
    EXPECT_EQ(g_alliSeal_state, ALLIANCE_SEAL_RUNNING);
    EXPECT_THAT(raisedTips, testing::Contains(commonText("LEAGUE_SEAL_OPEN")));
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealStatusQuery{2});
    EXPECT_EQ(g_alliSeal_state, 2);
    EXPECT_TRUE(isButtonMarked(BTN_ALLISEAL)) << "another status leaves the dot";
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealEndRoleNtf{});
    EXPECT_EQ(g_alliSeal_state, 0);
    EXPECT_FALSE(isButtonMarked(BTN_ALLISEAL));

    const std::size_t lines = g_chatMsg.size();
    AlliSealEndNotice outcome{.hero_id = 100001, .winner = {.name = "<Yan>"}, .win_alliance_id = 2};
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealEnd{outcome});
    EXPECT_EQ(g_chatMsg.size(), lines) << "no gang won";
    outcome.win_gang_name = "Lan";
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealEnd{outcome});
    ASSERT_EQ(g_chatMsg.size(), lines + 1);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr("Lan"));
    EXPECT_THAT(g_chatMsg.back().message, testing::Not(testing::HasSubstr("<Yan>"))) << "a name is plain text";

    s2c_dispatch_all.deliver(Packet_s2c_AlliUpdateQueryLeader{{.charac_id = 7, .alli_id = 2}});
    EXPECT_EQ(g_alliLeaderInfo.charac_id, 7);
    s2c_dispatch_all.deliver(Packet_s2c_AlliUpdateQueryLeader{{.alli_id = 1}});
    EXPECT_EQ(g_alliLeaderInfo.charac_id, 0) << "replaced whole";
}

TEST_F(AllianceReplies, HandInPointsReportOnceAHandInAndGoWithTheSealStateWhenTheRoleChanges) {
    g_allianceTaskInfo.leftCount = 1400;
    g_alliance.commitScore = 90;
    bookAllianceHandInPoints(160);
    EXPECT_EQ(g_alliance.commitScore, 150) << "one report a hand-in";
    EXPECT_EQ(g_allianceTaskInfo.leftCount, ALLIANCE_DAILY_POINTS);
    bookAllianceHandInPoints(0);
    EXPECT_EQ(g_alliance.commitScore, 50);

    s2c_dispatch_all.deliver(Packet_s2c_AlliSealStatusQuery{1});
    initAllUserData();  // as a role record does when it arrives
    EXPECT_EQ(g_alliance.commitScore, 0);
    EXPECT_EQ(g_alliSeal_state, std::nullopt) << "another role inherits no seal event";
    EXPECT_EQ(g_allianceTaskInfo.leftCount, 0);
}

}  // namespace
}  // namespace ink::test
