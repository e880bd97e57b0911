/*
 * Feeds alliance replies and notices through s2c_dispatch_all, then checks what they leave in the
 * global stores and which signals they raise. Functions such as claimAllianceTask and
 * requestAllianceMap record what was asked, and a later reply is matched against that record, so
 * the request has to come before the delivery. Some replies are delivered with no request on
 * purpose, to show what they must leave alone. Moving Clock past a wait lets a second request
 * start while the first is still owed its answer. The globals carry over from step to step within
 * a test, so later expected numbers depend on the earlier deliveries.
 */
#include <climits>
#include <variant>
#include <vector>

#include "game/formulas/MapIds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/state/AllianceStore.h"
#include "game/state/ChatBus.h"
#include "game/state/MapSettings.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/Store.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_league.h"
#include "platform/base/Clock.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using AllianceReplies = StateTest;

// The first entry fills count1 and the second count2. A list with fewer entries leaves the
// remaining counters as they were, so an empty reply must not be taken as a reset to zero.
TEST_F(AllianceReplies, TheTaskListIsBookedByPositionAndAShortOneChangesWhatItLacksNot) {
    int redrawn = 0;
    allianceTasksChanged.connect(listener, [&redrawn] { ++redrawn; });
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetTasks{{{1, 40}, {2, 5}}});
    EXPECT_EQ(g_allianceTaskInfo.count1, 40);
    EXPECT_EQ(g_allianceTaskInfo.count2, 5);

    // A single entry with id 2 tells the two readings apart: booking by id would change count2,
    // booking by position changes count1.
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetTasks{{{2, ALLIANCE_TASK_TAKEN}}});
    EXPECT_EQ(g_allianceTaskInfo.count1, ALLIANCE_TASK_TAKEN) << "by position, whatever its id";
    EXPECT_EQ(g_allianceTaskInfo.count2, 5);
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetTasks{});
    EXPECT_EQ(g_allianceTaskInfo.count1, ALLIANCE_TASK_TAKEN);
    // Three deliveries give three signals, the empty list included: the redraw does not depend on
    // a counter having changed.
    EXPECT_EQ(redrawn, 3);
}

// The two replies follow different rules: material counts are booked even when the result is a
// refusal, while a reward reply changes a counter only if it is Ok and a claim is waiting for it.
TEST_F(AllianceReplies, MaterialIsBookedWhateverItsResultAndATakenRewardByWhatWasAsked) {
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetMaterial{.curItemCount = 700, .leftRobCount = 30, .exitTimes = 2});
    EXPECT_EQ(g_allianceTaskInfo.curItemCount, 700);
    EXPECT_EQ(g_allianceTaskInfo.leftCount, 30);
    ASSERT_TRUE(g_alliance.material.has_value());
    EXPECT_EQ(g_alliance.material->result, AlliResult::Refused);

    // The reward reply is built from a result alone, so the counter to mark as taken can only come
    // from the task remembered by the claim. The 5 shows whether anything touched it.
    g_allianceTaskInfo.count2 = 5;
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetReward{AlliResult::Ok});
    EXPECT_EQ(g_allianceTaskInfo.count2, 5) << "nothing was asked";
    ASSERT_TRUE(claimAllianceTask(AllianceTask::Enemies));
    EXPECT_FALSE(claimAllianceTask(AllianceTask::Material)) << "one claim at a time";
    // A refusal leaves the counter alone but still uses up the claim, otherwise the next
    // claimAllianceTask would be turned down as a second one.
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetReward{AlliResult::Refused});
    EXPECT_EQ(g_allianceTaskInfo.count2, 5);
    ASSERT_TRUE(claimAllianceTask(AllianceTask::Enemies));
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetReward{AlliResult::Ok});
    EXPECT_EQ(g_allianceTaskInfo.count2, ALLIANCE_TASK_TAKEN);
}

// The gold in a join reply is an amount to add, while the gold in an exit reply is the new total.
// The balance goes 50, then 50 + 0, then 50 + 100 = 150, and the exit sets it to 40.
TEST_F(AllianceReplies, JoiningAddsItsGoldAndLeavingTakesTheGangFieldsWithIt) {
    g_leadHero.golds = 50;
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoin{.result = AlliResult::Ok, .gold = 100, .alliID = 2});
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoinFollow{AlliResult::Ok, 3});
    EXPECT_EQ(g_leadHero.alliance_id, 0) << "nothing was asked";
    EXPECT_EQ(g_leadHero.golds, 50);
    ASSERT_TRUE(requestAllianceJoin(2));
    // The refused reply carries gold and an alliance id as well, to show that neither is read
    // unless the result is Ok.
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoin{.result = AlliResult::Refused, .gold = 100, .alliID = 2});
    EXPECT_EQ(g_leadHero.alliance_id, 0);
    ASSERT_TRUE(requestAllianceJoin(2));
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoin{.result = AlliResult::Ok, .gold = 0, .alliID = 2});
    EXPECT_EQ(g_leadHero.golds, 50) << "no gold granted";
    EXPECT_EQ(g_leadHero.alliance_id, 2);
    ASSERT_TRUE(requestAllianceFollow());
    // ALLIANCE_NOT_CHOSEN is stored like an ordinary id when the reply is Ok, so alliance_id can
    // hold this value as well as 0 and the real alliances.
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoinFollow{AlliResult::Ok, ALLIANCE_NOT_CHOSEN});
    EXPECT_EQ(g_leadHero.alliance_id, ALLIANCE_NOT_CHOSEN);
    // A random join sent again after its wait gave up: the first answer grants the gold, the refusal of the second
    // changes nothing, and a third answer finds nothing asked.
    sendAgainAfterTheTimeOut(
        {.what = "join",
         .send = [](bool) { return requestAllianceJoin(ANY_ALLIANCE); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(Packet_s2c_AlliJoin{
                     .result = later ? AlliResult::Refused : AlliResult::Ok, .gold = 100, .alliID = 3});
             },
         .expectBoth =
             [] {
                 EXPECT_EQ(g_leadHero.alliance_id, 3);
                 EXPECT_EQ(g_leadHero.golds, 150);
             }});
    s2c_dispatch_all.deliver(Packet_s2c_AlliJoin{.result = AlliResult::Ok, .gold = 100, .alliID = 1});
    EXPECT_EQ(g_leadHero.golds, 150) << "an answer to no join grants nothing";

    // Both gang fields get a value first, so that the checks after the exit prove they were
    // cleared and not merely never set.
    g_leadHero.gang_flag = "澜";
    g_leadHero.gangCityID = 4;
    // No exit was begun in this test, yet the reply is booked: clearing the alliance and setting
    // the gold do not wait on a request.
    s2c_dispatch_all.deliver(Packet_s2c_AlliExit{AlliResult::Ok, 40});
    EXPECT_EQ(g_leadHero.alliance_id, 0);
    EXPECT_EQ(g_leadHero.golds, 40) << "the reply holds the new total";
    EXPECT_TRUE(g_leadHero.gang_flag.empty());
    EXPECT_EQ(g_leadHero.gangCityID, 0);
}

// Status 1 marks the button, raises the tip and writes one chat line. Other values are stored
// without touching the mark, and the end notice is what clears both the state and the mark.
TEST_F(AllianceReplies, OnlyStatusOneIsASealEventAndItsEndPostsOnlyAFullOutcome) {
    // Chat lines are compared with the count before the delivery, so the check holds whatever the
    // chat already contains.
    const std::size_t linesBefore = g_chatMsg.size();
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealStatusQuery{1});
    EXPECT_TRUE(isButtonMarked(BTN_ALLISEAL));
    EXPECT_EQ(g_alliSeal_state, ALLIANCE_SEAL_RUNNING);
    EXPECT_THAT(raisedTips, testing::Contains(commonText("LEAGUE_SEAL_OPEN")));
    ASSERT_EQ(g_chatMsg.size(), linesBefore + 1);
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_ALL_SERVER);
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealStatusQuery{2});
    EXPECT_EQ(g_alliSeal_state, 2);
    EXPECT_TRUE(isButtonMarked(BTN_ALLISEAL)) << "another status leaves the dot";
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealEndRoleNtf{});
    EXPECT_EQ(g_alliSeal_state, 0);
    EXPECT_FALSE(isButtonMarked(BTN_ALLISEAL));

    const std::size_t lines = g_chatMsg.size();
    // The outcome first lacks win_gang_name and must post nothing. The angle brackets in the
    // winner's name are there to show that it cannot reach the chat line as raw markup.
    AlliSealEndNotice outcome{.hero_id = 100001, .winner = {.name = "<Yan>"}, .win_alliance_id = 2};
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealEnd{outcome});
    EXPECT_EQ(g_chatMsg.size(), lines) << "no gang won";
    outcome.win_gang_name = "Lan";
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealEnd{outcome});
    ASSERT_EQ(g_chatMsg.size(), lines + 1);
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_ALL_SERVER);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr("Lan"));
    EXPECT_THAT(g_chatMsg.back().message, testing::Not(testing::HasSubstr("<Yan>"))) << "a name is plain text";

    s2c_dispatch_all.deliver(Packet_s2c_AlliUpdateQueryLeader{{.charac_id = 7, .alli_id = 2}});
    EXPECT_EQ(g_alliLeaderInfo.charac_id, 7);
    // This packet leaves charac_id at its default, so the 7 from the packet before would survive
    // if the fields were merged.
    s2c_dispatch_all.deliver(Packet_s2c_AlliUpdateQueryLeader{{.alli_id = 1}});
    EXPECT_EQ(g_alliLeaderInfo.charac_id, 0) << "replaced whole";
}

// A call adds its points to commitScore and takes one report of 100 off, even if more than 100 is
// left: 90 + 160 = 250 becomes 150. The next call adds 0 and still reports, so 150 becomes 50. The
// day's count would reach 1400 + 160 = 1560 and is held to ALLIANCE_DAILY_POINTS.
TEST_F(AllianceReplies, HandInPointsReportOnceAHandInAndGoWithTheSealStateWhenTheRoleChanges) {
    g_allianceTaskInfo.leftCount = 1400;
    g_alliance.commitScore = 90;
    bookAllianceHandInPoints(160);
    EXPECT_EQ(g_alliance.commitScore, 150) << "one report a hand-in";
    EXPECT_EQ(g_allianceTaskInfo.leftCount, ALLIANCE_DAILY_POINTS);
    bookAllianceHandInPoints(0);
    EXPECT_EQ(g_alliance.commitScore, 50);

    // Gives the seal state a value, so that the reset below has something to drop. It goes back to
    // nullopt, which differs from the 0 that an ended event leaves.
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealStatusQuery{1});
    initAllUserData();  // as a role record does when it arrives
    EXPECT_EQ(g_alliance.commitScore, 0);
    EXPECT_EQ(g_alliSeal_state, std::nullopt) << "another role inherits no seal event";
    EXPECT_EQ(g_allianceTaskInfo.leftCount, 0);
}

TEST_F(AllianceReplies, OnlyAMapThatWasAskedForMovesThePlayerAndTheBorderLandDuringTheEventIsForTheSeal) {
    std::vector<int> opened;
    allianceMapEntered.connect(listener, [&opened](int map) { opened.push_back(map); });
    g_leadHero.map_id = 700001;
    s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{AlliResult::Ok, 2});
    EXPECT_EQ(g_leadHero.map_id, 700001) << "nobody asked";
    EXPECT_TRUE(opened.empty());

    // These three start out opposite to what the request should leave, so each check below proves
    // a change.
    g_isKillModeAlliance = false;
    g_isHideLeaguePlayer = true;
    g_alliSealBoard.ownScore = 40;
    // The running status has to be booked before the request, because requestAllianceMap decides
    // at that moment whether the visit is for the seal. The flags and the board are already
    // changed before any reply arrives.
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealStatusQuery{ALLIANCE_SEAL_RUNNING});
    ASSERT_TRUE(requestAllianceMap(AlliEnterWay::ThroughTransfer, ALLIANCE_BORDER_SCENE));
    EXPECT_FALSE(requestAllianceMap(AlliEnterWay::ThroughTransfer, 1)) << "one at a time";
    EXPECT_TRUE(g_alliMap.isAlliSeal);
    EXPECT_TRUE(g_isKillModeAlliance);
    EXPECT_FALSE(g_isHideLeaguePlayer);
    EXPECT_EQ(g_alliSealBoard.ownScore, 0) << "the board starts anew";

    // Stands for the details of the map being left. Entering drops them, so that the old map's
    // store count is not shown for the new one.
    g_alliMap.sceneInfo = Packet_s2c_AlliInfo{.itemCount = 9};
    s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{AlliResult::Ok, ALLIANCE_BORDER_SCENE});
    EXPECT_EQ(g_leadHero.map_id, ALLIANCE_ID_START + ALLIANCE_BORDER_SCENE);
    EXPECT_EQ(g_alliMap.sceneID, ALLIANCE_BORDER_SCENE);
    EXPECT_FALSE(g_alliMap.sceneInfo) << "the new map tells its own";
    EXPECT_EQ(opened, std::vector<int>{ALLIANCE_BORDER_SCENE});

    // The event is still running, but map 1 is not the border land, so the seal flag goes off
    // again.
    ASSERT_TRUE(requestAllianceMap(AlliEnterWay::ThroughTransfer, 1));
    EXPECT_FALSE(g_alliMap.isAlliSeal);
    s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{AlliResult::Refused, 1});
    EXPECT_EQ(g_alliMap.sceneID, ALLIANCE_BORDER_SCENE) << "a refusal leaves the player where he is";
}

// A claim sent again after the last one's time-out is answered after it: each answer takes its own task's reward.
TEST_F(AllianceReplies, AClaimSentAgainAfterATimeOutBooksEachAnswerByItsOwnTask) {
    g_allianceTaskInfo.count1 = 100;
    g_allianceTaskInfo.count2 = 5;
    ASSERT_TRUE(claimAllianceTask(AllianceTask::Material));
    // Before the time-out a second claim would be refused. Once it has passed, the new claim is
    // accepted and the old one keeps its place, so the first answer goes to Material and the
    // second to Enemies.
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(claimAllianceTask(AllianceTask::Enemies));
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetReward{AlliResult::Ok});
    EXPECT_EQ(g_allianceTaskInfo.count1, ALLIANCE_TASK_TAKEN);
    EXPECT_EQ(g_allianceTaskInfo.count2, 5);
    s2c_dispatch_all.deliver(Packet_s2c_AlliGetReward{AlliResult::Ok});
    EXPECT_EQ(g_allianceTaskInfo.count2, ALLIANCE_TASK_TAKEN);
}

// A map or an exit asked for again after its time-out is answered twice: the first refuses, and the second, which
// moves the player or takes him out of the alliance, is booked as well; an answer that nothing asked for is not.
TEST_F(AllianceReplies, AMapOrAnExitAskedForAgainIsBookedByEachAnswer) {
    std::vector<int> opened;
    allianceMapEntered.connect(listener, [&opened](int map) { opened.push_back(map); });
    int left = 0;
    allianceLeft.connect(listener, [&left](const Asker&) { ++left; });
    const auto result = [](bool later) { return later ? AlliResult::Ok : AlliResult::Refused; };
    const SentAgain rows[] = {
        {.what = "a map",
         .send = [](bool) { return requestAllianceMap(AlliEnterWay::ThroughTransfer, 2); },
         .answer =
             [&](bool later) {
                 s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{result(later), 2});
             },
         .expectBoth =
             [&] {
                 EXPECT_EQ(opened, std::vector{2});
                 EXPECT_EQ(g_leadHero.map_id, ALLIANCE_ID_START + 2);
             }},
        {.what = "an exit",
         .send = [](bool) { return g_alliance.exit.begin(Asker{}); },
         .answer =
             [&](bool later) {
                 s2c_dispatch_all.deliver(Packet_s2c_AlliExit{result(later), 40});
             },
         .expectBoth = [&] { EXPECT_EQ(left, 1) << "the way back follows the exit that was asked for"; }},
    };
    // The rows run one after the other on the same stores, and the listeners count across both. An
    // expectation in a later row has to allow for what the earlier row left.
    for (const SentAgain& row : rows) sendAgainAfterTheTimeOut(row);
}

// The task grows by the rise of the store, not by the points: 560 - 500 = 60 takes count1 from 40
// to 100. The points go to leftCount, where 1450 + 60 = 1510 is over the day's limit and is cut to
// it.
TEST_F(AllianceReplies, AHandInAddsWhatTheStoreGainedToTheTaskAndItsPointsToTheDay) {
    g_leadHero.alliance_id = 1;
    g_alliMap.sceneID = 1;
    g_alliMap.sceneInfo = Packet_s2c_AlliInfo{.itemCount = 500};
    // Assigning a whole struct also puts the fields that are not named back to their defaults, so
    // curItemCount and count2 hold nothing from before.
    g_allianceTaskInfo = {.count1 = 40, .leftCount = 1450};
    int handedIn = 0;
    allianceHandedIn.connect(listener, [&handedIn](const AlliSubmitted&, int amount, bool) { handedIn = amount; });

    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{0, 560, 60}});
    EXPECT_EQ(g_allianceTaskInfo.count1, 40) << "nobody asked";
    ASSERT_TRUE(requestAllianceHandIn());
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{.result = AlliResult::Refused});
    EXPECT_EQ(g_allianceTaskInfo.count1, 40);
    ASSERT_TRUE(requestAllianceHandIn());
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{0, 560, 60}});
    EXPECT_EQ(handedIn, 60);
    EXPECT_EQ(allianceStoreCount(), 560);
    EXPECT_EQ(g_allianceTaskInfo.curItemCount, 560);
    EXPECT_EQ(g_allianceTaskInfo.count1, 100);
    EXPECT_EQ(g_allianceTaskInfo.leftCount, ALLIANCE_DAILY_POINTS) << "held to the day's most";

    // The store gains 20 here, but ALLIANCE_TASK_TAKEN is a marker and not a count. Adding to it
    // would make a finished task look open.
    g_allianceTaskInfo.count1 = ALLIANCE_TASK_TAKEN;
    ASSERT_TRUE(requestAllianceHandIn());
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{0, 580, 20}});
    EXPECT_EQ(g_allianceTaskInfo.count1, ALLIANCE_TASK_TAKEN);

    // Another's hand-in on the own base counts once the map has listed him, and no more after he left; the player's
    // own notice repeats his reply and is left.
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmitNtf{.characID = 2, .sceneItemCount = 600});
    EXPECT_EQ(g_allianceTaskInfo.curItemCount, 580) << "not on the map";
    // The position list is what makes role 2 known on this map. The same notice is delivered
    // before and after it, so the listing is the only difference.
    Packet_S2C_AlliMapRolePositions listed;
    listed.pkOtherPlayers.push_back({.walk = {.role = {.charac_id = 2}}});
    s2c_dispatch_all.deliver(listed);
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmitNtf{.characID = 2, .sceneItemCount = 600});
    EXPECT_EQ(g_allianceTaskInfo.curItemCount, 600);
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmitNtf{.characID = 1, .sceneItemCount = 900});
    EXPECT_EQ(allianceStoreCount(), 600);

    // Counts far apart stay within an int.
    g_alliMap.sceneInfo->itemCount = 58720255;
    g_allianceTaskInfo.count1 = 0;
    ASSERT_TRUE(requestAllianceHandIn());
    // The gain would be -2147483648 - 58720255 = -2206203903, which does not fit in an int. The
    // listener gets INT32_MIN, so the difference has to be held to the range rather than left to
    // overflow.
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{0, INT32_MIN, 0}});
    EXPECT_EQ(handedIn, INT32_MIN);
}

// A rob or hand-in asked for again after its time-out is answered twice; an answer for a map the player has left
// opens nothing on the one he is on, and counts the hand-in by the store it was asked at.
TEST_F(AllianceReplies, RobAndHandInAnswersAreBookedByTheirOwnRequestAndTheMapTheyWereAskedOn) {
    g_leadHero.alliance_id = 1;
    int robs = 0, shown = 0;
    allianceRobStarted.connect(listener, [&robs] { ++robs; });
    allianceHandedIn.connect(listener, [&shown](const AlliSubmitted&, int, bool) { ++shown; });
    ASSERT_TRUE(requestAllianceMap(AlliEnterWay::ThroughTransfer, 2));
    s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{AlliResult::Ok, 2});

    ASSERT_TRUE(requestAllianceRob());
    EXPECT_FALSE(requestAllianceRob()) << "one at a time";
    // The first rob stays owed after its time-out and the second is added to it, so two of the
    // three answers find a request.
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(requestAllianceRob());
    s2c_dispatch_all.deliver(Packet_s2c_AlliRobItem{AlliResult::Ok});
    s2c_dispatch_all.deliver(Packet_s2c_AlliRobItem{AlliResult::Ok});
    s2c_dispatch_all.deliver(Packet_s2c_AlliRobItem{AlliResult::Ok});
    EXPECT_EQ(robs, 2) << "the third answers nothing";

    // The rob is asked on map 2 and answered on map 1. The answer is Ok and has its request, so
    // the differing map alone keeps the signal from being raised.
    ASSERT_TRUE(requestAllianceRob());
    ASSERT_TRUE(requestAllianceMap(AlliEnterWay::ThroughTransfer, 1));
    s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{AlliResult::Ok, 1});
    s2c_dispatch_all.deliver(Packet_s2c_AlliRobItem{AlliResult::Ok});
    EXPECT_EQ(robs, 2) << "asked on the map left";

    // On the own base with 500 in store: two hand-ins, the first answered after the player has gone to map 3.
    g_alliMap.sceneInfo = Packet_s2c_AlliInfo{.itemCount = 500};
    g_allianceTaskInfo = {.count1 = 0};
    ASSERT_TRUE(requestAllianceHandIn());
    EXPECT_FALSE(requestAllianceHandIn());
    // The hand-in has a wait of its own. Its first request is still unanswered here, so both
    // requests remember the same store count of 500.
    Clock::advance(6);
    ASSERT_TRUE(requestAllianceHandIn()) << "the busy indicator gave up after 5 s";
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{0, 530, 30}});
    EXPECT_EQ(g_allianceTaskInfo.count1, 30);
    ASSERT_TRUE(requestAllianceMap(AlliEnterWay::ThroughTransfer, 3));
    s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{AlliResult::Ok, 3});
    g_alliMap.sceneInfo = Packet_s2c_AlliInfo{.itemCount = 9000};
    // Gains are measured from the 500 remembered with each request: 530 - 500 = 30, then 540 - 500
    // = 40, together 70. Measuring from the store of map 3 would give 540 - 9000. The points add
    // up to 30 + 10 = 40, and the tip signal is raised only for the answer that came on the own
    // base.
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{0, 540, 10}});
    EXPECT_EQ(g_allianceTaskInfo.count1, 70) << "counted from the 500 it was asked at";
    EXPECT_EQ(g_allianceTaskInfo.curItemCount, 540);
    EXPECT_EQ(allianceStoreCount(), 9000) << "map 3 keeps its own count";
    EXPECT_EQ(g_allianceTaskInfo.leftCount, 40);
    EXPECT_EQ(shown, 1);
}

// Answers that come once the busy sign gave up and nothing else waits: the robbery opens no bar, and the hand-in is
// booked without its tip.
TEST_F(AllianceReplies, AnswersAfterTheWaitGaveUpStartNoRobberyAndTipNoHandIn) {
    g_leadHero.alliance_id = 1;
    int robs = 0;
    std::vector<bool> told;
    allianceRobStarted.connect(listener, [&robs] { ++robs; });
    allianceHandedIn.connect(listener, [&told](const AlliSubmitted&, int, bool tells) { told.push_back(tells); });
    ASSERT_TRUE(requestAllianceMap(AlliEnterWay::ThroughTransfer, 2));
    s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{AlliResult::Ok, 2});
    ASSERT_TRUE(requestAllianceRob());
    // In the test before, a late answer still started a robbery because a newer request was
    // waiting. Here none is, so the answer is used up silently and the next request starts fresh.
    Clock::advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_s2c_AlliRobItem{AlliResult::Ok});
    EXPECT_EQ(robs, 0);
    ASSERT_TRUE(requestAllianceRob());
    s2c_dispatch_all.deliver(Packet_s2c_AlliRobItem{AlliResult::Ok});
    EXPECT_EQ(robs, 1) << "a new tap robs";

    ASSERT_TRUE(requestAllianceMap(AlliEnterWay::ThroughTransfer, 1));
    s2c_dispatch_all.deliver(Packet_s2c_AlliEnter{AlliResult::Ok, 1});
    g_alliMap.sceneInfo = Packet_s2c_AlliInfo{.itemCount = 500};
    g_allianceTaskInfo = {.count1 = 0};
    ASSERT_TRUE(requestAllianceHandIn());
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{0, 530, 30}});
    ASSERT_TRUE(requestAllianceHandIn());
    // The wait ends before the answer, so the signal comes with its last argument false. The
    // booking is the same either way: 530 - 500 = 30 and 560 - 530 = 30 make 60, as the second
    // request was asked at 530.
    Clock::advance(6);
    s2c_dispatch_all.deliver(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{0, 560, 30}});
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(allianceStoreCount(), 560);
    EXPECT_EQ(g_allianceTaskInfo.count1, 60) << "booked all the same";
}

// The player is role 1. In a fight between players the one with more life left wins and a tie goes
// to the defender: 30 against 30 raises the count from 2 to 3, while 31 against 30 leaves it at 2.
TEST_F(AllianceReplies, OnlyThePlayersWinsCountAndATakenTaskStaysTaken) {
    struct Case {
        const char* what;
        int before;
        // The two kinds of notice share one table through the variant, and std::visit hands
        // deliver the concrete packet type, by which its handler is chosen.
        std::variant<Packet_s2c_AlliPkNpcNtf, Packet_s2c_AllPkPlayerNtf> fight;
        int after;
    };
    const Case cases[]{
        {"a guard beaten", 4, Packet_s2c_AlliPkNpcNtf{.pkResult = AlliFightOutcome::Won, .roleID = 1}, 5},
        {"a guard lost to", 4, Packet_s2c_AlliPkNpcNtf{.roleID = 1}, 4},
        {"another's guard", 4, Packet_s2c_AlliPkNpcNtf{.pkResult = AlliFightOutcome::Won, .roleID = 2}, 4},
        {"a defender with equal life wins", 2,
         Packet_s2c_AllPkPlayerNtf{{.atkRoleID = 2, .defRoleID = 1, .atkLife = 30, .defLife = 30}}, 3},
        {"an attacker with more life wins", 2,
         Packet_s2c_AllPkPlayerNtf{{.atkRoleID = 2, .defRoleID = 1, .atkLife = 31, .defLife = 30}}, 2},
        {"a taken task", ALLIANCE_TASK_TAKEN, Packet_s2c_AlliPkNpcNtf{.pkResult = AlliFightOutcome::Won, .roleID = 1},
         ALLIANCE_TASK_TAKEN},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Set anew for each row, since the win booked by one row would otherwise shift the next.
        g_allianceTaskInfo.count2 = each.before;
        std::visit([](const auto& fight) { s2c_dispatch_all.deliver(fight); }, each.fight);
        EXPECT_EQ(g_allianceTaskInfo.count2, each.after);
    }
}

// Notices that name an alliance apply only if it is the map shown: 99 for map 3 leaves the 7, 99
// for map 2 replaces it. A refresh carries no count here and puts back the configured
// materials_value.
TEST_F(AllianceReplies, StoreNoticesChangeOnlyTheMapShown) {
    g_alliMap.sceneID = 2;
    g_alliMap.sceneInfo = Packet_s2c_AlliInfo{.itemCount = 7};
    s2c_dispatch_all.deliver(Packet_s2c_AlliSceneItemCountNtf{.alliID = 3, .itemCount = 99});
    EXPECT_EQ(allianceStoreCount(), 7);
    s2c_dispatch_all.deliver(Packet_s2c_AlliSceneItemCountNtf{.alliID = 2, .itemCount = 99});
    EXPECT_EQ(allianceStoreCount(), 99);
    s2c_dispatch_all.deliver(Packet_s2c_AlliRefreshNtf{.alliID = 2});
    EXPECT_EQ(allianceStoreCount(), g_leagueConfig->scene.at(2).materials_value);
    // Role 5 has not been put in the present list yet, so a rob notice is booked without the
    // robber being known on the map, unlike the fight below.
    s2c_dispatch_all.deliver(Packet_s2c_AlliRobNtf{.characID = 5, .curRobCount = 20, .sceneItemCount = 30});
    EXPECT_EQ(allianceStoreCount(), 30) << "whoever robbed";

    // A fight's store count holds only when the map shows both fighters.
    g_alliMap.present = {5};
    s2c_dispatch_all.deliver(Packet_s2c_AllPkPlayerNtf{{.atkRoleID = 5, .defRoleID = 6, .sceneItemCount = 12}});
    EXPECT_EQ(allianceStoreCount(), 30) << "a fight on a map left";
    // The player is not in the present list either, yet the fight counts: he is always taken as
    // shown on his own map, and only the other fighter has to be listed.
    s2c_dispatch_all.deliver(
        Packet_s2c_AllPkPlayerNtf{{.atkRoleID = 5, .defRoleID = g_leadHero.roleid, .sceneItemCount = 12}});
    EXPECT_EQ(allianceStoreCount(), 12);

    s2c_dispatch_all.deliver(Packet_s2c_AlliNpcRefreshNtf{3});
    s2c_dispatch_all.deliver(Packet_s2c_AlliNpcRefreshNtf{3});
    EXPECT_EQ(g_alliMap.sceneInfo->guards.size(), 1u) << "a guard stands once";
}

// Ranks arrive as 2 then 1 and are sorted, so role 4 comes first. Rank 0 is treated in two ways:
// the gang's score is ignored with it, while the player's own score and rank are booked.
TEST_F(AllianceReplies, TheSealBoardKeepsRanksInOrderTheOwnPlaceAndTheFirstTimeLeft) {
    g_leadHero.rolename = "Lan";
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealRoleRankUpdate{{{.role_id = 3, .rank = 2}, {.role_id = 4, .rank = 1}}});
    ASSERT_EQ(g_alliSealBoard.roles.size(), 2u);
    EXPECT_EQ(g_alliSealBoard.roles.front().role_id, 4);
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealSelfGangRankUpdate{.score = 80, .rank = 0});
    EXPECT_EQ(g_alliSealBoard.gangScore, 0) << "no rank yet";
    // The broadcast identifies the scorer by name, so rolename has to be set at the start of the
    // test for the own score to be recognised.
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealRoleBroadcast{{.name = "Yan"}, 300});
    EXPECT_EQ(g_alliSealBoard.ownScore, 0) << "another's score";
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealRoleBroadcast{{.name = "Lan"}, 300});
    EXPECT_EQ(g_alliSealBoard.ownScore, 300);
    s2c_dispatch_all.deliver(Packet_s2c_AlliUpdateSealInfo{.charac_id = 1, .cur_role_score = 310, .cur_role_rank = 0});
    EXPECT_EQ(g_alliSealBoard.ownScore, 310);
    EXPECT_EQ(g_alliSealBoard.ownRank, 0);

    s2c_dispatch_all.deliver(Packet_s2c_AlliSealLeftTimeBroadcast{600});
    // The clock does not move between the two broadcasts, so exactly 600 remains if the first
    // countdown was kept, and 30 if it was replaced.
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealLeftTimeBroadcast{30});
    ASSERT_TRUE(g_alliSealBoard.timeLeft);
    EXPECT_EQ(g_alliSealBoard.timeLeft->left(), 600) << "later ones change nothing while it runs";
}

}  // namespace
}  // namespace ink::test
