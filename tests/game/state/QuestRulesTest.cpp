/*
 * Checks the quest rules, the newcomer's guide and the alliance seal against the sample story,
 * plus a text parser and a packet layout. A test puts a place into globals such as currentTask and
 * g_leadHero, calls a rule or delivers a packet through s2c_dispatch_all, then reads the same
 * globals back. Steps within a test build on each other, so their order matters. Announcements are
 * caught by connecting to a signal before the rule runs.
 */
#include "game/formulas/questText.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/screens/bars/StatusTips.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/guide/GuideScreens.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/FunctionOpening.h"
#include "game/state/Task.h"
#include "game/state/TaskBoards.h"
#include "platform/base/Digest.h"
#include "platform/engine/Scene.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

class QuestRules : public StateTest {};

// In the sample story 1/3 is a talk, 4/2 a hunt for three, and 7/6 the last task.

TEST_F(QuestRules, TheLoginReplyLeadsToTheStepAtWhichPlayGoesOn) {
    struct Case {
        CurrentTaskState received;
        QuestPosition expected;
        int kills = 0;
    };
    // The third number sent is progress, not the step that results: a running 1/3 sent with 0 goes
    // on at step 1, while the hunt 4/2 sent with 2 stays at step 1 with two kills. A finished 1/6
    // moves on to 2/1, and a finished 7/6, having no successor, becomes 8/0.
    for (const Case& each : std::initializer_list<Case>{
             {{0, 0, 0, TaskStatus::Running}, {1, 1, 0}},
             {{1, 3, 0, TaskStatus::NotAccepted}, {1, 3, 0}},
             {{1, 3, 0, TaskStatus::Running}, {1, 3, 1}},
             {{1, 3, 1, TaskStatus::Running}, {1, 3, 2}},
             {{4, 2, 2, TaskStatus::Running}, {4, 2, 1}, 2},
             {{4, 2, 3, TaskStatus::Running}, {4, 2, 2}, 3},
             {{1, 6, 2, TaskStatus::Finished}, {2, 1, 0}},
             {{7, 6, 2, TaskStatus::Finished}, {8, 0, 0}},
         }) {
        SCOPED_TRACE(fmt::format("{}/{}", each.received.chapter_id, each.received.task_id));
        currentTask = each.received;
        Task::init();
        EXPECT_EQ(currentTask.position(), each.expected);
        // Nothing clears the count between rows, so the 1/6 row, coming after a hunt with three
        // kills, also shows that init sets it back to 0.
        EXPECT_EQ(haskillednum, each.kills);
    }
    // The last row left the place at 8/0, where no task exists; the condition check must answer
    // false there too.
    EXPECT_FALSE(Task::checkTaskCondition());
}

TEST_F(QuestRules, KillsMoveOnlyARunningFightOnAnOpenMapToItsHandIn) {
    struct Case {
        QuestPosition before;
        int map{}, count{}, stepAfter{};
    };
    // The hunt needs three: a count of 2 stays at step 1, while 3 and 4 both lead to step 2. Steps
    // 0 and 2 ignore the count, and so does the talk 1/3.
    for (const Case& each : std::initializer_list<Case>{
             {{4, 2, 1}, 900001, 2, 1},
             {{4, 2, 1}, 900001, 3, 2},
             {{4, 2, 1}, 900001, 4, 2},
             {{4, 2, 0}, 900001, 3, 0},
             {{4, 2, 2}, 900001, 3, 2},
             {{1, 3, 1}, 900001, 0, 1},
             {{1, 1, 1}, 800001, 1, 1},
         }) {
        currentTask = {each.before.chapter, each.before.task, each.before.step};
        g_leadHero.map_id = each.map;
        // The cast is needed because the packet holds 16 bits and braces refuse to narrow an int
        // that is not a constant.
        s2c_dispatch_all.deliver(Packet_S2C_TaskCounterNtf{.count = static_cast<std::int16_t>(each.count)});
        EXPECT_EQ(currentTask.position(), (QuestPosition{each.before.chapter, each.before.task, each.stepAfter}))
            << each.count;
    }
}

TEST_F(QuestRules, TheMarkerShowsWhereThereIsSomeoneToTalkTo) {
    const auto flagAt = [](CurrentTaskState place) {
        currentTask = place;
        return Task::getTaskFlag();
    };
    EXPECT_EQ(flagAt({1, 3, 0}), std::nullopt) << "the level is too low";
    g_leadHero.level = 2;
    EXPECT_EQ(flagAt({1, 3, 0}), TaskFlag::Accept);
    EXPECT_EQ(flagAt({1, 3, 1}), TaskFlag::HandIn);
    // At step 1 the talk 1/3 already has someone to see, but 1/1 shows no marker until its step 2.
    EXPECT_EQ(flagAt({1, 1, 1}), std::nullopt);
    EXPECT_EQ(flagAt({1, 1, 2}), TaskFlag::HandIn);
}

TEST_F(QuestRules, EachCheckAnnouncesOneFunctionInOrder) {
    std::vector<GameFunction> announced;
    functionAnnounced.connect(listener, [&](const FunctionAnnouncement& row) { announced.push_back(row.function); });
    currentTask = {3, 5};
    // Takes what is open at 3/5 as the starting point, so that the checks below announce just what
    // opens after it.
    Task::initFuncIsOpened();

    currentTask = {4, 1};
    Task::checkFunctionIsOpen();
    // One check stops at the first popup: Rank is announced, and the reward button stays unmarked
    // until the next check.
    EXPECT_THAT(announced, ElementsAre(GameFunction::Rank));
    EXPECT_FALSE(isButtonMarked(BTN_OPENSERVERREWARD));

    // The opening reward has no popup, and so does not use up the check.
    Task::checkFunctionIsOpen();
    EXPECT_TRUE(isButtonMarked(BTN_OPENSERVERREWARD));
    Task::checkFunctionIsOpen();
    EXPECT_THAT(announced, ElementsAre(GameFunction::Rank, GameFunction::Pub));
}

TEST_F(QuestRules, DailyTasksOpenForEachRoleByItself) {
    currentTask = {20, 1};
    Task::initFuncIsOpened();
    for (const int level : {23, 24}) {
        g_leadHero.level = level;
        Task::checkFunctionIsOpen();
        EXPECT_EQ(g_dailyTaskIsOpen, level == 24);
    }
    // The flag belongs to the role, so loading fresh user data must close it again; the level is
    // reset along with it and has to be set anew below.
    initAllUserData();
    EXPECT_FALSE(g_dailyTaskIsOpen);

    // They open with the fifteenth chapter, whichever task the chapter before ends with.
    g_leadHero.level = 24;
    for (const auto& [chapter, task, opens] : {std::tuple{14, 7, false}, {15, 1, true}}) {
        currentTask = {chapter, task};
        Task::checkFunctionIsOpen();
        EXPECT_EQ(g_dailyTaskIsOpen, opens) << chapter << "/" << task;
    }
}

TEST_F(QuestRules, TheGuideFollowsItsTableAndPassesOverScreensThatAreMissing) {
    // Puts the guide at a step, completes that step and returns where the guide stands afterwards.
    const auto stepAfter = [](int step) {
        g_leadHero.guid_step = step;
        NewGuideLayer::newGuideComplete_c2s();
        return g_leadHero.guid_step;
    };
    // These stand in for the city, the bag and the tower until the test ends, so that steps which
    // need those screens find them.
    const GuidedScreen<Scene> city{"SceneLayer"}, bag{"GeneralInfoLayer"};
    const GuidedScreen<ColorLayer> tower{"TowerLayer"};

    EXPECT_EQ(stepAfter(-1), -1);
    // The next step comes from the table and not from adding one: 403 leads back to 350 and 805 on
    // to 850. The end of a series, as after 905, gives 1.
    EXPECT_EQ(stepAfter(403), 350);
    EXPECT_EQ(stepAfter(805), 850);
    for (const auto& [step, after] : {std::pair{900, 901}, {902, 903}, {904, 905}, {905, 1}}) {
        EXPECT_EQ(stepAfter(step), after) << "the estate's series, from " << step;
    }
    EXPECT_EQ(stepAfter(753), 754) << "the heart methods have";

    auto& screen = runningScene().add<ColorLayer>(Color::BLACK);
    EXPECT_EQ(stepAfter(702), 703);
    EXPECT_FALSE(NewGuideLayer::showGuidePop(screen, 251));
    NewGuideLayer::clearGuid();
    // clearGuid leaves the bubble on the screen; it is leaveSeries below that removes it and puts
    // the step back to 1.
    EXPECT_NE(screen.findChild<GuideBubble>(), nullptr);

    NewGuideLayer::leaveSeries();
    EXPECT_EQ(g_leadHero.guid_step, 1);
    EXPECT_EQ(screen.findChild<GuideBubble>(), nullptr);

    // Closing a frame ends the series at 252 but leaves 251 and -1 alone; what follows 608 depends
    // on isSubTaskItemShow, so the expected value asks it as well.
    for (const auto& [closedAt, after] :
         {std::pair{252, 1}, {251, 251}, {608, isSubTaskItemShow() ? 610 : 1}, {-1, -1}}) {
        g_leadHero.guid_step = closedAt;
        NewGuideLayer::onFrameClosed();
        EXPECT_EQ(g_leadHero.guid_step, after) << closedAt;
    }
}

// A stand-in made by one test must not outlive it: the city, the bag and the tower would stay replaced for every
// test that the same run plays after it, and the guide would find none of them.
TEST_F(QuestRules, AScreenThatStandsInForAnotherInTheGuideHoldsOnlyWhileItLives) {
    auto& scene = runningScene();
    auto& layer = scene.add<ColorLayer>(Color::BLACK);
    {
        const GuidedScreen<ColorLayer> joined{"StandInLayer"};
        {
            const GuidedScreen<Scene> standIn{"StandInLayer"};
            EXPECT_TRUE(isGuidedScreen(scene, "StandInLayer"));
            EXPECT_FALSE(isGuidedScreen(layer, "StandInLayer"));
        }
        EXPECT_TRUE(isGuidedScreen(layer, "StandInLayer"));
        EXPECT_FALSE(isGuidedScreen(scene, "StandInLayer"));
    }
    EXPECT_FALSE(isGuidedScreen(layer, "StandInLayer"));
}

TEST_F(QuestRules, TheSealIsTheFirstThatApplies) {
    const auto sealFor = [](AlliSealLeader outcome) {
        g_alliLeaderInfo = outcome;
        return getSealResutType();
    };
    EXPECT_EQ(sealFor({.charac_id = 1}), std::nullopt) << "the role has no alliance";
    g_leadHero.alliance_id = 2;
    EXPECT_EQ(sealFor({}), std::nullopt);
    // The order of the questions decides here: charac_id 1 gives Winner although the killer id
    // matches as well and alliance 3 is not the role's. In the next row the killer id gives Slayer
    // before the role's own alliance 2 could give Winner.
    EXPECT_EQ(sealFor({.charac_id = 1, .killer_charac_id = 1, .alli_id = 3}), SealType::Winner);
    EXPECT_EQ(sealFor({.killer_charac_id = 1, .alli_id = 2}), SealType::Slayer);
    EXPECT_EQ(sealFor({.alli_id = 2}), SealType::Winner);
    EXPECT_EQ(sealFor({.alli_id = 3}), SealType::Loser);
}

TEST(QuestText, TheGoalIsTheLastTwoPieces) {
    EXPECT_EQ(goalOfTrackText("go to [a place] defeat [a name]"), (TaskGoal{"defeat ", "a name"}));
    EXPECT_EQ(goalOfTrackText("find [a name]"), (TaskGoal{"find ", "a name"}));
    // The text is cut at both kinds of bracket, giving a, b, c, d, e, of which d and e are kept.
    // Three pieces, as in "a[b]c", are refused.
    EXPECT_EQ(goalOfTrackText("a[b]c[d]e"), (TaskGoal{"d", "e"}));
    for (const char* malformed : {"", "no brackets", "a[b]c"}) EXPECT_EQ(goalOfTrackText(malformed), std::nullopt);
}

TEST(QuestLayouts, TheRewardCountsHeroesAndItemsInOneByte) {
    // Numbers are little-endian: 1, 2 and 3 take four bytes each, a count byte 01 precedes the
    // hero's 4 and 5, and another precedes the item, whose 6 takes four bytes, 7 one and 8 two.
    const Packet_S2C_GetRewardResult reply{1, 2, 3, {{4, 5}}, {{6, 7, 8}}};
    EXPECT_EQ(toHex(encode(reply).buffer()), "0100000002000000030000000104000000050000000106000000070800");
}

}  // namespace

}  // namespace ink::test
