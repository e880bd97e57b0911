/*
 * Checks the rules for daily activities: how their records are laid out in bytes, which chests can
 * be claimed, which events are offered, when a flag clears and where a deed leads. The state lives
 * in globals such as activenessInfo and g_leadHero, which the tests write directly before they ask
 * a rule. The tests of reports go through a whole session instead: answers come in through
 * s2c_dispatch_all, and the reports sent are counted at the server.
 */
#include <gmock/gmock.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/state/Activeness.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/DailyEvents.h"
#include "game/state/DeedJumps.h"
#include "game/state/Progress.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/ShakeStore.h"
#include "game/state/TimedEvents.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using ActivityRules = StateTest;

// Keeps the order in which the events are offered, so ElementsAre checks the order as well as the
// choice.
std::vector<ActivityButton> offeredButtons() {
    std::vector<ActivityButton> buttons;
    for (const DailyEvent& event : offeredDailyEvents()) buttons.push_back(event.button);
    return buttons;
}

// Numbers stand lowest byte first, so 50 opens as 32 00 00 00. A text is its length in two bytes
// and then its letters: "bc" becomes 0200 6263.
TEST(ActivityLayouts, HoldTheirBytes) {
    EXPECT_EQ(hexOf(ShakeInfo{50, {7}, {0x81}, "a", "bc", 9}),
              hex("32000000 01 07000000 81 0100 61 0200 6263 09000000"));
    EXPECT_EQ(hexOf(IconReward{1, {3}, IconReward::Status::Claimed, 2, 3, 4, 5, 6, 7, 8, {{9, 10, 11}}, {{12, 13}}}),
              hex("01000000 03 01 02000000 03000000 04000000 05000000 06000000 07000000 08000000"
                  "0100 09000000 0a000000 0b000000 0100 0c 0d000000"));
    // One reward takes 13 bytes, one for its kind and four for each of three numbers, so the 26
    // zeros fill the room of two more.
    EXPECT_EQ(hexOf(ShakeReward{.rewards = {{{IconGridReward::Kind::Item, 1, 2, 3}}}, .icon_id = 4}),
              hex("08 01000000 02000000 03000000") + zeros(26) + "04000000" + zeros(13));
    EXPECT_EQ(hexOf(ActivenessInfo{1, {{2, 3}}, {{4, ActivenessInfo::RewardInfo::Status::Claimed}}}),
              hex("01000000 0100 02000000 0300 0100 04000000 01"));
}

TEST_F(ActivityRules, ChestsBelowTheHighestClaimedOneCountAsClaimed) {
    using Status = ActivenessInfo::RewardInfo::Status;
    // Chest 1 has no entry at all, yet it counts as claimed because chest 3 above it is. Chest 4
    // lies above the highest claimed one and stays open.
    activenessInfo = {.score = 250, .rewards = {{3, Status::Claimed}, {4, Status::Unclaimed}}};
    EXPECT_FALSE(Activeness::canClaim(1));
    EXPECT_TRUE(Activeness::canClaim(4));
    // The unclaimed entry of chest 4 still stands in front of this one; the claimed entry has to
    // win.
    activenessInfo.rewards.push_back({4, Status::Claimed});
    EXPECT_FALSE(Activeness::haveReward());
}

TEST_F(ActivityRules, TimedEventsAreOfferedOnlyWhileTheyAreOn) {
    // The champion event is offered with nothing set, so it turns up in each list below as well.
    EXPECT_THAT(offeredButtons(), ElementsAre(BTN_CHAMPION));

    // The wrest war and the seal also need their functions, and the city war a gang.
    g_wrestWarInfo = WrestWarInfo{{WAR_FIGHTING}};
    g_treasureWarInfo = TreasureWarInfo{{WAR_FIGHTING}};
    g_cityWarInfo = CityWarInfo{{WAR_FIGHTING}};
    g_alliSeal_state = ALLIANCE_SEAL_RUNNING;
    // Three more events are running here, but the player has neither the functions nor the gang
    // they ask for.
    EXPECT_THAT(offeredButtons(), ElementsAre(BTN_TREASUREWAR, BTN_CHAMPION));

    g_leadHero.iGangId = 5;
    g_treasureWarInfo->state = WAR_ENDED;
    // Both were reported long ago: only the bird hunt goes by the report alone.
    g_shake_status[ACTIVITY_HUNTBIRD].left_time = g_shake_status[ACTIVITY_OPENSERVERRWD].left_time = 1;
    // One second counted from -10 was over at -9, so this event is not offered.
    g_shake_status[ACTIVITY_OPENSERVERRWD].timeStamp = -10;
    EXPECT_THAT(offeredButtons(), ElementsAre(BTN_CITYWAR, BTN_HUNTBIRD, BTN_CHAMPION));
}

TEST_F(ActivityRules, ATapClearsAFlagUnlessItsEventStillCalls) {
    g_escapeKill = EventCountdown{ESCAPE_KILL_READY};
    g_IntruderInfo = IntruderInfo{{INTRUDER_ENDED}};
    // The city war still calls while it runs, even for a player who has left his gang since the menu opened.
    g_cityWarInfo = CityWarInfo{{WAR_FIGHTING}};
    for (const auto button :
         {BTN_ARENA, BTN_ESCAPEKILL, BTN_INTRUDER, BTN_CITYWAR, BTN_MINBATTLE, BTN_OPENSERVERREWARD}) {
        // Each flag is set just before its tap, so whatever is left at the end was kept by the tap
        // itself.
        updateBtnAction(button, true);
        findDailyEvent(button).value().noteTapped();
    }
    EXPECT_THAT(g_btn_action, ElementsAre(BTN_ESCAPEKILL, BTN_CITYWAR, BTN_OPENSERVERREWARD));
}

TEST_F(ActivityRules, TheGangsJumpsFollowItsCityAndItsWars) {
    using To = Destination;
    // Fields a row leaves out are nought or empty. With the treasure war at 2, a gang that holds a
    // city is sent to the war and one without to the guard. With no city and the wrest war at 1
    // there is no jump, only the two tips.
    const struct {
        Deed deed{};
        int gang{}, city{}, wrestWar{}, treasureWar{};
        DeedJump expected;
    } cases[] = {
        {Deed::TreasureWar, 0, 0, 1, 1, {To::TreasureGuard, true, {"BRISK_6"}}},
        {Deed::TreasureWar, 5, 1, 1, 0, {To::TreasureGuard, true, {}, "BRISK_6"}},
        {Deed::TreasureWar, 5, 1, 0, 2, {To::TreasureWar, false}},
        {Deed::TreasureWar, 5, 0, 0, 2, {To::TreasureGuard, true}},
        {Deed::TreasureWar, 5, 0, 1, 0, {.tips = {"BRISK_6", "CITY_TASK_1_3"}}},
        {Deed::CityTask, 0, 0, 0, 0, {.tips = {"BRISK_12"}}},
        {Deed::CityTask, 5, 1, 1, 0, {To::CityTaskGiver, true}},
        {Deed::CityTask, 5, 0, 1, 0, {.tips = {"CITY_TASK_1_3"}}},
        {Deed::GangContribution, 0, 0, 0, 0, {.tips = {"OPEN_SCENE_53"}}},
        {Deed::TeamInstance, 0, 0, 0, 0, {.tips = {"ALERT_SYSTEM_NOT_OPEN"}}},
    };
    for (const auto& row : cases) {
        g_leadHero.iGangId = row.gang;
        g_leadHero.gangCityID = row.city;
        g_wrestWarInfo = WrestWarInfo{{row.wrestWar}};
        g_treasureWarInfo = TreasureWarInfo{{row.treasureWar}};
        // The row is a reference into the array, so subtracting the array's start gives its index;
        // a copy would break this.
        EXPECT_EQ(jumpFor(row.deed), row.expected) << "case " << &row - cases;
    }
}

TEST_F(ActivityRules, AnExchangeNeedsAllItsWordsButTheEighth) {
    g_shake_infos.emplace().icon_status = {0b0000'0011};
    g_shake_infos->icon_status.add(40);
    // Of the two words asked for, bit 0 is held and bit 7, the eighth, is forgiven. The next line
    // asks for bit 2, which is neither.
    EXPECT_TRUE(canExchange({.icon_status = {0b1000'0001}}));
    EXPECT_FALSE(canExchange({.icon_status = {0b0000'0101}}));
    EXPECT_FALSE(canExchange({.icon_status = {0b0000'0001}, .reward_status = IconReward::Status::Claimed}));
}

// Builds on Journey rather than StateTest, because these tests count what arrives at the server.
class ActivenessReports : public Journey {};

// A deed is reported until an entry of it holds the day's maximum; only a counted answer books the server's totals.
TEST_F(ActivenessReports, StopAtTheMaximumAndOnlyCountedAnswersAreBooked) {
    enterGame();
    // Settles before it counts, so that a report just sent is not missed.
    const auto reports = [this] {
        settle();
        return server.count<Packet_c2s_ActivenessTaskFinished>();
    };
    const int before = reports();
    // The first entry is below the maximum, so a check that stopped there would send the report.
    activenessInfo.tasks = {{5, 2}, {5, 3}};
    Activeness::finishTask(Deed::BossChallenge);
    EXPECT_EQ(reports(), before) << "the second entry holds the maximum of 3";

    using Reply = Packet_s2c_ActivenessTaskFinished;
    activenessInfo.tasks.clear();
    // The numbers are totals and replace the earlier ones: 2 and 45 stand at the end, not 3 and
    // 85. The refused answer's 6 and 99 leave no trace.
    s2c_dispatch_all.deliver(Reply{ActivenessResult::Accepted, 29, 1, 40});
    s2c_dispatch_all.deliver(Reply{ActivenessResult::Accepted, 29, 2, 45});
    s2c_dispatch_all.deliver(Reply{ActivenessResult::Refused, 29, 6, 99});
    ASSERT_EQ(activenessInfo.tasks.size(), 1u);
    EXPECT_EQ(activenessInfo.tasks.front().times, 2);
    EXPECT_EQ(activenessInfo.score, 45);

    s2c_dispatch_all.deliver(Reply{ActivenessResult::Accepted, 29, 8, 50});
    EXPECT_EQ(activenessInfo.tasks.front().times, 6) << "chores count 6 times a day at most";
}

// The state tells the day's login unless the server has counted it already; a deed reported in a loop sends every
// call, whatever is left of its maximum; a counted answer sets the red dot only while the function is open.
TEST_F(ActivenessReports, TheLoginFollowsTheStateLoopsSendEachCallAndTheDotWaitsForTheFunction) {
    // The veteran's progress has GameFunction::Brisk open, which the end of this test relies on.
    enterGameAsVeteran();
    const auto reportsOf = [this](int taskId) {
        settle();
        return std::ranges::count(server.received<Packet_c2s_ActivenessTaskFinished>(), taskId,
                                  &Packet_c2s_ActivenessTaskFinished::taskID);
    };
    EXPECT_EQ(reportsOf(14), 1) << "once, after the state";
    Packet_s2c_ActivenessQueryInfo counted;
    counted.tasks = {{14, 1}};
    s2c_dispatch_all.deliver(counted);
    EXPECT_EQ(reportsOf(14), 1) << "the state holds the login at its maximum";
    // A state without the login entry makes the client report it once more.
    s2c_dispatch_all.deliver(Packet_s2c_ActivenessQueryInfo{});
    EXPECT_EQ(reportsOf(14), 2);

    activenessInfo.tasks = {{3, 9}};
    // Unlike the boss challenge above, which stays silent at its maximum, this deed sends all
    // three calls.
    for (int beaten = 0; beaten < 3; ++beaten) Activeness::finishTask(Deed::Tower);
    EXPECT_EQ(reportsOf(3), 3) << "the server decides what counts beyond the maximum";

    using Reply = Packet_s2c_ActivenessTaskFinished;
    activenessInfo = {};
    // The flag is cleared first, so a mark seen below can come only from the answers.
    updateBtnAction(BTN_ACTIVENESS, false);
    s2c_dispatch_all.deliver(Reply{ActivenessResult::Refused, 29, 1, 300});
    EXPECT_FALSE(isButtonMarked(BTN_ACTIVENESS)) << "a refusal";
    EXPECT_EQ(activenessInfo.score, 0);

    const CurrentTaskState reached = currentTask;
    // Puts the player back at the first task to close the function for one answer; the saved
    // progress opens it again afterwards.
    currentTask = {.chapter_id = 1, .task_id = 1};
    ASSERT_FALSE(functionIsOpen(GameFunction::Brisk));
    s2c_dispatch_all.deliver(Reply{ActivenessResult::Accepted, 29, 1, 300});
    EXPECT_FALSE(isButtonMarked(BTN_ACTIVENESS)) << "the function is not open yet";
    currentTask = reached;
    ASSERT_TRUE(functionIsOpen(GameFunction::Brisk));
    s2c_dispatch_all.deliver(Reply{ActivenessResult::Accepted, 29, 2, 300});
    EXPECT_TRUE(isButtonMarked(BTN_ACTIVENESS));
}

}  // namespace
}  // namespace ink::test
