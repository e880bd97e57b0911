#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/cityTasks.h"
#include "game/formulas/taskBoards.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/protocol/protocol_c2s_dailytask.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_estate_booths.h"
#include "game/protocol/protocol_c2s_estate_servant.h"
#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_subtask.h"
#include "game/protocol/protocol_s2c_dailytask.h"
#include "game/protocol/protocol_s2c_subtask.h"
#include "game/screens/activity/ActivenessLayer.h"
#include "game/screens/boards/CityTaskLayer.h"
#include "game/screens/boards/DailyTaskLayer.h"
#include "game/screens/boards/SubTaskLayer.h"
#include "game/screens/boards/TaskActions.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/innerforce/InnerForcePractice.h"
#include "game/state/BoardTexts.h"
#include "game/state/CityTaskStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/GangStore.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemUseRules.h"
#include "game/state/RoleStore.h"
#include "game/state/SubTaskStore.h"
#include "game/state/TaskBoards.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/base/Strings.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Gangs.h"
#include "sandbox/Inventory.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class BoardsJourney : public Journey {
protected:
    template <typename T>
    T& kept() {
        return server.player().state<T>();
    }

    void keepOnly(int model, int count) {
        auto& bag = kept<sandbox::Inventory>();
        ASSERT_TRUE(bag.consumeModel(model, bag.countOf(model) - count));
    }

    static Target shortcut() { return picture("UI/ui_4_157.png"); }
    static Target glowingShortcut() { return picture("UI/ui_4_158.png"); }
    static Target tickBox() { return text("common.alert.notip"); }

    void rollWith(const char* button) {
        tap(button);
        waitWhileBusy();
    }

    void expectPursesAgree() {
        expectSamePurse();
        EXPECT_EQ(g_leadHero.prestige, record().prestige);
    }
};

TEST_F(BoardsJourney, ASideTaskOpensWithTheStoryAndIsClaimedAsTheGuideSays) {
    kept<sandbox::StoryPlace>().moveTo({2, 1});
    record().guid_step = 610;
    enterGame();
    EXPECT_FALSE(shows(shortcut()));
    // Before the story opens the daily tasks, the server's record keeps their board shut.
    EXPECT_EQ(dailyTaskData.result, DailyResult::RET_DAILY_ERR);
    DailyTaskLayer::show();
    settle();
    EXPECT_FALSE(shows(a<DailyTaskLayer>()));
    checkAllSubTask();
    settle();

    tap(shortcut());
    tap(containing("(0/5)"));
    tapClose(a<BaseLayer>());
    sandbox::countSideTask(server.session(), SideTaskType::Strengthening, 5);
    settle();
    tapClose(a<SubTaskLayer>());
    screenshot("boards/guide-shortcut");
    tap(glowingShortcut());
    EXPECT_TRUE(shows(a<GuideBubble>().in(a<SubTaskLayer>())));
    screenshot("boards/guide-row");

    tap(containing(commonText("subtask.label.getReward")));
    EXPECT_EQ(record().guid_step, 611);
    advance(1);
    screenshot("boards/guide-reward");
    // A late answer to a claim of another task leaves this task's reward up.
    push(Packet_S2C_SubTask_Submit_Result{.result = SubTaskResult::Ok, .task_index = 9001});
    EXPECT_TRUE(shows(a<RewardLayer>()));
    tap(picture("UI/029.png"));
    EXPECT_EQ(server.last<Packet_C2S_SubTask_Commit_Task>().task_index, 5001);
    EXPECT_NE(record().guid_step, 611);
    expectPursesAgree();
    EXPECT_FALSE(shows(a<RewardLayer>()));
    EXPECT_FALSE(shows(a<SubTaskLayer>())) << "nothing is left to list";
    EXPECT_FALSE(shows(shortcut()));
}

// The inner-force task asks for a level rather than a number of practices: the server's notice makes it ready at
// the practice that reaches that level, as the client reckons it, and not before.
// A side task under way opens the window of its function, on the tab that its number asks for; a kind without a
// window of its own does nothing.
TEST_F(BoardsJourney, ASideTaskUnderWayOpensItsFunctionOnItsTab) {
    enterGameAsVeteran();
    const auto screens = [] { return runningScene().children().size(); };
    const auto before = screens();
    for (const int index : {12001, 13001, 20001}) {
        pursueSideTask(index);
        settle();
        EXPECT_EQ(screens(), before) << index;
    }
    for (const auto& [index, tab] :
         {std::pair{7001, GangTab::TAG_XINXI}, {7002, GangTab::TAG_KEJI}, {7003, GangTab::TAG_KEJI}}) {
        pursueSideTask(index);
        EXPECT_EQ(waitFor<GangLayer>().currentTab(), tab) << index;
        closeScreen<GangLayer>();
        settle();
    }
    for (const auto& [index, page] : {std::pair{5001, Page::Strengthen},
                                      {16001, Page::GeneralInfo},
                                      {32001, Page::Meridian},
                                      {8002, Page::Workshop},
                                      {8003, Page::Blacksmith}}) {
        pursueSideTask(index);
        waitFor<BaseLayer>();
        settle();
        ASSERT_TRUE(findOpen<BaseLayer>());
        EXPECT_EQ(findOpen<BaseLayer>()->page(), page) << index;
        closeScreen<BaseLayer>();
        settle();
    }
}

TEST_F(BoardsJourney, TheInnerForceTaskIsReadyAtItsLevel) {
    kept<sandbox::StoryPlace>().moveTo({3, 5});
    kept<sandbox::SideTasks>().entries = {{6001, 0, SubTaskStatus::Running}};
    kept<sandbox::Inventory>().create(INNER_FORCE_ITEM, 2);
    record().level = 10;
    record().inner_force_lvl = 3;
    record().inner_force_exp = 100;
    enterGame();

    const int target = g_subtaskConfig->xmlTaskTotal.at(6001);
    ASSERT_EQ(target, 4);
    for (const auto& [level, status] : {std::pair{3, SubTaskStatus::Running}, {4, SubTaskStatus::Done}}) {
        practiseInnerForce(Owner::forever(), PracticeKind::Pills, 1);
        waitWhileBusy();
        EXPECT_EQ(g_leadHero.inner_force_lvl, level);
        ASSERT_TRUE(findSubTask(6001));
        EXPECT_EQ(findSubTask(6001)->cur_count, level);
        EXPECT_EQ(findSubTask(6001)->status, status);
        EXPECT_EQ(kept<sandbox::SideTasks>().find(6001)->status, status) << "the server and the client agree";
    }
    EXPECT_TRUE(shows(glowingShortcut()));
}

// A hand-in answered once the busy indicator gave up is booked, and leaves the reward popup that the player stayed on
// as it was, with no tip of what it paid.
TEST_BOTH_EDITIONS(BoardsJourney, AHandInAnsweredAfterTheWaitLeavesTheRewardUp) {
    server.playerKind = sandbox::RoleKind::Veteran;
    kept<sandbox::SideTasks>().entries = {{6001, 4, SubTaskStatus::Done}};
    enterGame();
    tap(glowingShortcut());
    tap(containing(commonText("subtask.label.getReward")));
    waitFor<RewardLayer>();
    const double moneyBefore = g_leadHero.money;
    server.holdReplies();
    tap(picture("UI/029.png"));
    advance(REPLY_TIMEOUT + 1);
    server.releaseReplies();
    settle();
    const double paid = g_leadHero.money - moneyBefore;
    ASSERT_GT(paid, 0);
    EXPECT_FALSE(tipped(commonText("common.label.money") + " * " + formatWhole(paid)));
    ASSERT_TRUE(findSubTask(6001));
    EXPECT_EQ(findSubTask(6001)->status, SubTaskStatus::HandedIn);
    EXPECT_TRUE(shows(a<RewardLayer>()));
    screenshot("boards/late-hand-in");
    expectPursesAgree();
}

// The sandbox counts the deeds that the tasks of the sample story ask for, each for its own task, and the client
// hears of each.
TEST_F(BoardsJourney, TheServerCountsEachDeedForTheTaskThatAsksForIt) {
    server.playerKind = sandbox::RoleKind::Veteran;
    using enum SubTaskStatus;
    kept<sandbox::SideTasks>().entries = {{2001, 0, Running},  {7002, 0, Running},  {8002, 0, Running},
                                          {15001, 0, Running}, {17001, 0, Running}, {18001, 0, Running}};
    enterGame();

    const auto countOf = [](int index) { return findSubTask(index) ? findSubTask(index)->cur_count : -1; };
    send(Packet_c2s_EstateManageGetIncome{});
    settle();
    EXPECT_EQ(countOf(8002), 0) << "drawing the income is the other estate task's deed";
    send(Packet_C2S_EstateServantDance{});
    send(Packet_C2S_DriftWarEntry{1});
    send(Packet_C2S_ArenaPK{2});
    send(Packet_c2s_DailyTask_Accept{});
    send(Packet_c2s_EnterCombatpet{});
    settle();
    send(Packet_c2s_GangContriByMoney{2});
    settle();
    for (const auto& [index, count] : std::initializer_list<std::pair<int, int>>{
             {2001, 1}, {7002, 2}, {8002, 1}, {15001, 1}, {17001, 1}, {18001, 1}}) {
        EXPECT_EQ(countOf(index), count) << index;
        EXPECT_EQ(kept<sandbox::SideTasks>().find(index)->cur_count, count) << index;
    }
    EXPECT_EQ(findSubTask(15001)->status, Done);
}

TEST_BOTH_EDITIONS(BoardsJourney, TheDailyBoardIsWorkedThrough) {
    server.playerKind = sandbox::RoleKind::Veteran;
    keepOnly(DAILY_REFRESH_TOKEN, 1);
    keepOnly(DAILY_TASK_ORDER, 0);
    kept<sandbox::DailyBoard>().point = 3;
    kept<sandbox::DailyBoard>().day_score = 60;
    enterGame();
    tap(glowingShortcut());
    screenshot("boards/panel");
    tap("subtask.label.tasknum");
    waitFor<DailyTaskLayer>();
    EXPECT_TRUE(shows(picture("UI/ui_5_1_1.png").in(a<DailyTaskLayer>()))) << "the panels' smaller close button";
    // The roll buttons write their names small, in the board's pale ink.
    const auto& visitName = dynamic_cast<Label&>(waitFor(text("dailytask.label.zoufang").in(a<DailyTaskLayer>())));
    EXPECT_EQ(visitName.letterArea().size(), Label(visitName.text(), 10).letterArea().size());
    EXPECT_EQ(visitName.color(), TEXT_PLAIN);
    // The reset button is one of them at 0.7 of its size, caption and all.
    const auto& resetName = dynamic_cast<Label&>(waitFor(text("tower.label.reset").in(a<DailyTaskLayer>())));
    EXPECT_EQ(resetName.color(), TEXT_PLAIN);
    EXPECT_EQ(resetName.letterArea().size(), Label(resetName.text(), 10).letterArea().size());
    EXPECT_NEAR(resetName.screenBounds().height, 0.7 * visitName.screenBounds().height, 1e-9);
    // Each reward is a line of its own, begun as one.
    EXPECT_TRUE(shows(containing(capitalized(joinWords({commonText("general.tip.stamina"), ":"})))));
    tap("tower.label.reset");
    EXPECT_TRUE(tipped("DAILY_TASK_32"));
    advance(3);

    // The token pays for the encounter, and a cheaper roll asks before it discards that task.
    rollWith("dailytask.label.ouyu");
    EXPECT_EQ(getCurrentItemCount(DAILY_REFRESH_TOKEN), 0);
    tap("dailytask.label.zoufang");
    // Once asked, the visit goes out with nothing to hold the board.
    server.holdReplies();
    tap("common.label.ok");
    EXPECT_FALSE(ProgressHUD::isOpen());
    server.releaseReplies();
    settle();
    EXPECT_EQ(dailyTaskData.refresh_type, DailyRefresh::Visit);
    advance(1);
    tap("dailytask.label.xiehou");
    screenshot("boards/daily-price");
    tap(tickBox());
    tap("common.label.no");
    tap("dailytask.label.xiehou");
    rollWith("common.label.yes");
    tap(picture("UI/ui_4_138.png").nth(0));
    EXPECT_TRUE(shows("dailytask.label.jiangli"));
    EXPECT_TRUE(shows(containing(capitalized(joinWords({commonText("general.tip.stamina"), ":"})))));
    screenshot("boards/daily");
    tap("dailytask.label.anyReward");

    tap(picture("UI/259.png"));
    tap(picture("UI/308.png"));
    tap("common.label.ok");
    EXPECT_TRUE(tipped("dailytask.label.giveupSuc"));
    tap(picture("UI/259.png"));
    EXPECT_TRUE(shows(containing("(0/10)").in(a<SubTaskLayer>())));
    const DailyTask task = dailyTaskData.task;
    for (int kill = 0; kill < 10; ++kill) {
        sandbox::countDailyKill(server.session(), dailyTaskMap(task)->id, dailyTaskFloor(task),
                                std::to_string(dailyTaskModels(task).front()));
    }
    server.forgetReceived();
    tap(picture("UI/029.png"));
    EXPECT_EQ(server.count<Packet_c2s_ActivenessTaskFinished>(), 1);
    advance(6);
    EXPECT_EQ(countOf(picture("UI/ui_4_138_2.png")), 4);
    screenshot("boards/daily-done");

    tap(picture("UI/ui_7_3_1.png").in(a<DailyTaskLayer>()));
    tap("common.label.yes");
    EXPECT_TRUE(shows(commonText("dailytask.label.todayleft", 10)));
    tap("dailytask.label.xiehou");
    rollWith("common.label.yes");
    tap(picture("UI/259.png"));
    tap(picture("UI/364.png"));
    tap("common.label.yes");
    expectPursesAgree();

    // A refused reset leaves the board shut and the indicator to its time-out; one that is made opens the board again.
    server.answerWith<Packet_c2s_DailyTask_Reset>(Packet_s2c_DailyTask_Reset{DailyResult::RET_DAILY_ERR});
    tap("tower.label.reset");
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(4.5);
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(1);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_FALSE(shows(a<DailyTaskLayer>()));
    server.restore<Packet_c2s_DailyTask_Reset>();
    DailyTaskLayer::show();
    tap("tower.label.reset");
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_EQ(countOf(picture("UI/ui_4_138.png")), DAILY_SCORE_BOXES);
}

// A visit asks first unless a visit rolled the task on offer, even one that no roll made; an encounter asks only over
// a meeting's task. Each question names the roll that made the task.
TEST_F(BoardsJourney, ARollAsksBeforeItDiscardsATaskThatAnotherWayMade) {
    server.playerKind = sandbox::RoleKind::Veteran;
    keepOnly(DAILY_REFRESH_TOKEN, 3);
    enterGame();
    struct Case {
        int madeBy;
        const char* button;
        const char* asksNaming;
    };
    for (const auto& [madeBy, button, asksNaming] :
         std::vector<Case>{{0, "dailytask.label.zoufang", "dailytask.label.xiehou"},
                           {1, "dailytask.label.zoufang", nullptr},
                           {2, "dailytask.label.zoufang", "dailytask.label.ouyu"},
                           {3, "dailytask.label.zoufang", "dailytask.label.xiehou"},
                           {0, "dailytask.label.ouyu", nullptr},
                           {2, "dailytask.label.ouyu", nullptr},
                           {3, "dailytask.label.ouyu", "dailytask.label.xiehou"}}) {
        SCOPED_TRACE(testing::Message() << button << " over a task made by " << madeBy);
        kept<sandbox::DailyBoard>().refresh_type = dailyTaskData.refresh_type = static_cast<DailyRefresh>(madeBy);
        dailyTaskData.status = DailyStatus::Offered;
        DailyTaskLayer::show();
        settle();
        server.forgetReceived();
        tap(text(button).in(a<DailyTaskLayer>()));
        if (asksNaming) {
            EXPECT_EQ(server.count<Packet_c2s_DailyTask_Create>(), 0);
            EXPECT_TRUE(shows(containing(commonText(asksNaming)).in(a<InkAlertLayer>())));
            tap("common.label.cancel");
        } else {
            waitWhileBusy();
            EXPECT_EQ(server.count<Packet_c2s_DailyTask_Create>(), 1);
        }
        tapClose(a<DailyTaskLayer>());
    }
}

// The meeting is for VIP level 4 and buying a task for level 6; a meeting asks its gold price unless three tokens pay
// for it, and a task order in the bag buys a task without asking.
TEST_F(BoardsJourney, TheDailyBoardsOffersFollowTheVipLevelAndWhatTheBagHolds) {
    server.playerKind = sandbox::RoleKind::Veteran;
    keepOnly(DAILY_REFRESH_TOKEN, 3);
    keepOnly(DAILY_TASK_ORDER, 1);
    enterGame();
    const auto board = [](const Target& what) { return what.in(a<DailyTaskLayer>()); };
    for (const auto& [vipLevel, meets, buys] : {std::tuple{3, false, false}, {4, true, false}, {6, true, true}}) {
        SCOPED_TRACE(testing::Message() << "VIP level " << vipLevel);
        g_leadHero.vip_level = vipLevel;
        DailyTaskLayer::show();
        settle();
        EXPECT_TRUE(shows(board(text("dailytask.label.ouyu"))));
        EXPECT_EQ(shows(board(text("dailytask.label.xiehou"))), meets);
        EXPECT_EQ(shows(board(containing(joinWords({commonText("dailytask.label.luguan"), "3"})))), meets);
        EXPECT_EQ(shows(board(picture("UI/ui_7_3_1.png"))), buys);
        if (vipLevel < 6) tapClose(a<DailyTaskLayer>());
    }

    server.forgetReceived();
    setCurrentItemCountByModelId(DAILY_REFRESH_TOKEN, -1);
    tap(board(text("dailytask.label.xiehou")));
    EXPECT_TRUE(shows(containing(commonText("common.alert.askCost")).in(a<InkAlertLayer>())));
    tap("common.label.no");
    EXPECT_EQ(server.count<Packet_c2s_DailyTask_Create>(), 0);
    setCurrentItemCountByModelId(DAILY_REFRESH_TOKEN, 1);
    tap(board(text("dailytask.label.xiehou")));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_DailyTask_Create>(), 1);

    tap(board(picture("UI/ui_7_3_1.png")));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(server.count<Packet_c2s_DailyTask_BuyTimes>(), 1);
}

// The frames of the board's effects that were read from the cache go when the board closes, and again when the
// activeness window closes, for a board that left with its scene.
TEST_F(BoardsJourney, TheDailyBoardsEffectsGoWithTheBoardOrTheActivenessWindow) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    const auto rolledFrames = [this] {
        DailyTaskLayer::show();
        for (int roll = 0; roll < 2; ++roll) {
            rollWith("dailytask.label.zoufang");
            advance(2);
        }
        EXPECT_TRUE(isInCache("Effect/1320066.plist"));
        return assets().findSheet("Effect/1320066");
    };

    SheetPtr frames = rolledFrames();
    ASSERT_TRUE(frames);
    tapClose(a<DailyTaskLayer>());
    EXPECT_NE(assets().findSheet("Effect/1320066"), frames);

    frames = rolledFrames();
    ASSERT_TRUE(frames);
    closeScreen<DailyTaskLayer>();
    EXPECT_EQ(assets().findSheet("Effect/1320066"), frames);
    ActivenessLayer::open(ActivenessLayer::Tab::Reward);
    tapClose(waitFor<ActivenessLayer>());
    EXPECT_NE(assets().findSheet("Effect/1320066"), frames);
}

// A roll answered after the player gave up the wait and opened the board again is paid for and offers its task there
// at once, without the roll's effect: that board rolled nothing.
TEST_F(BoardsJourney, ARollAnsweredAfterTheBoardWasOpenedAgainPlaysNoEffectThere) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    DailyTaskLayer::show();
    // The effect's files come with a first roll, which plays it.
    rollWith("dailytask.label.zoufang");
    advance(2);
    ASSERT_TRUE(isInCache("Effect/1320066.plist"));
    const double money = g_leadHero.money;
    const auto effects = [this] { return countOf(a<DynamicActionSprite>().in(a<DailyTaskLayer>())); };
    int effectsBefore = 0;
    answerAfterThePlayerWentOn<Packet_c2s_DailyTask_Create>(
        [&] { tap("dailytask.label.zoufang"); }, REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<DailyTaskLayer>());
            waitUntilGone(a<DailyTaskLayer>());
            DailyTaskLayer::show();
            settle();
            effectsBefore = effects();
        },
        Packet_s2c_DailyTask_Create{DailyResult::RET_DAILY_OK, {24, 2, 1, 1, 1, 8}, DailyRefresh::Visit});
    advance(0.05);
    EXPECT_EQ(effects(), effectsBefore);
    EXPECT_EQ(dailyTaskData.task.quality_id, 2);
    EXPECT_EQ(g_leadHero.money, money - dailyRefreshMoney(g_leadHero.level));
}

// A hand-in answered after the player gave up the wait and opened the board again scores its boxes there at once,
// without their effects: that board handed nothing in.
TEST_F(BoardsJourney, AHandInAnsweredAfterTheBoardWasOpenedAgainOpensItsBoxesWithoutEffects) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    // The boxes' effect has been played before, so that its files are here.
    playEffectOnce(runningScene(), "Effect/bx", 0.1, {}, WhenAbsent::Skipped);
    settle();
    ASSERT_TRUE(isInCache("Effect/bx.plist"));
    dailyTaskData.status = DailyStatus::TargetReached;
    dailyTaskData.point = 0;
    DailyTaskLayer::show();
    settle();
    const auto effects = [this] { return countOf(a<DynamicActionSprite>().in(a<DailyTaskLayer>())); };
    int effectsBefore = 0;
    answerAfterThePlayerWentOn<Packet_c2s_DailyTask_Submit>(
        [&] { tap(picture("UI/029.png").in(a<DailyTaskLayer>())); }, REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<DailyTaskLayer>());
            waitUntilGone(a<DailyTaskLayer>());
            DailyTaskLayer::show();
            settle();
            effectsBefore = effects();
        },
        Packet_s2c_DailyTask_Submit{.result = DailyResult::RET_DAILY_OK, .point = 2, .score = 40, .left = 5});
    advance(0.05);
    EXPECT_EQ(dailyTaskData.point, 2);
    EXPECT_EQ(effects(), effectsBefore);
    EXPECT_EQ(countOf(picture("UI/ui_4_138_2.png")), 2) << "both boxes scored stand open";
}

// With nothing beside the story the current tab steps aside; a side task taken meanwhile brings it back, first.
TEST_F(BoardsJourney, TheTabsMakeRoomForASideTaskTakenWhileThePanelIsOpen) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    g_leadHero.iGangId = g_leadHero.alliance_id = 1;
    g_leadHero.gangCityID = 9;
    subTaskInfo.clear();
    dailyTaskData.left = 0;
    SubTaskLayer::show();
    settle();
    const auto tabLeft = [](const char* key) { return Target(text(key)).find()->screenBounds().x; };
    EXPECT_FALSE(shows("subtask.label.currentTask"));
    EXPECT_LT(tabLeft("subtask.label.cityTask"), tabLeft("subtask.label.alianceTask"));
    const double firstSlot = tabLeft("subtask.label.cityTask");

    subTaskInfo.push_back({.task_index = 5001, .cur_count = 2, .status = SubTaskStatus::Running});
    taskBoardsChanged.emit();
    settle();
    ASSERT_TRUE(shows("subtask.label.currentTask"));
    EXPECT_NEAR(tabLeft("subtask.label.currentTask"), firstSlot, 1);
    EXPECT_LT(tabLeft("subtask.label.currentTask"), tabLeft("subtask.label.cityTask"));
    EXPECT_LT(tabLeft("subtask.label.cityTask"), tabLeft("subtask.label.alianceTask"));

    // Put out of the gang while the city's list is shown and nothing else is left: the alliance takes its place.
    tap(text("subtask.label.cityTask").in(a<SubTaskLayer>()));
    subTaskInfo.clear();
    g_leadHero.iGangId = 0;
    g_leadHero.gangCityID = 0;
    taskBoardsChanged.emit();
    settle();
    EXPECT_FALSE(shows(text("subtask.label.cityTask").in(a<SubTaskLayer>())));
    EXPECT_NEAR(tabLeft("subtask.label.alianceTask"), firstSlot, 1);
    EXPECT_TRUE(text("subtask.label.alianceTask").find()->findAncestor<Button>()->isSelected());
    EXPECT_TRUE(shows(text(allianceSummaryLines()).in(a<SubTaskLayer>())));
}

// Three rows stand still on a list of the panel's height; from four on the list grows by a row's pitch of 51, the
// first row 6 under its top, and shows its top after each refresh.
TEST_F(BoardsJourney, ThePanelsListGrowsByARowFromTheFourth) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    dailyTaskData.left = 0;
    subTaskInfo.clear();
    subTaskInfo.push_back({.task_index = 5001, .cur_count = 0, .status = SubTaskStatus::Running});
    SubTaskLayer::show();
    settle();
    const auto list = [] { return dynamic_cast<ScrollView*>(a<ScrollView>().in(a<SubTaskLayer>()).find()); };
    for (const auto& [rows, height] : {std::pair{1, 200.0}, {3, 200.0}, {4, 210.0}, {5, 261.0}}) {
        subTaskInfo.clear();
        for (int row = 0; row < rows; ++row) {
            subTaskInfo.push_back({.task_index = 5001 + row, .cur_count = 0, .status = SubTaskStatus::Running});
        }
        list()->scrollToEnd();
        taskBoardsChanged.emit();
        settle();
        EXPECT_DOUBLE_EQ(list()->content().height(), height) << rows << " rows";
        const std::vector<Node*> shown = list()->content().children();
        ASSERT_EQ(std::ssize(shown), rows);
        const double listTop = list()->screenBounds().top();
        for (int row = 0; row < rows; ++row) {
            EXPECT_DOUBLE_EQ(shown[row]->screenBounds().top(), listTop - 6 - 51 * row)
                << "row " << row + 1 << " of " << rows;
        }
    }
}

// A gang that holds a city opens the panel on the city when the role stands in it or when only the city has something
// to hand in; otherwise, and in a gang without a city, on the current tasks.
TEST_F(BoardsJourney, ThePanelOpensOnTheTabWithSomethingToHandIn) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    struct Case {
        const char* what;
        int city, map;
        bool sideTaskReady, cityTaskDone;
        const char* opened;
    };
    const int elsewhere = GANG_CITY_MAP + 1;
    for (const Case& asked : {
             Case{"in the city, a side task ready", 9, GANG_CITY_MAP, true, false, "subtask.label.cityTask"},
             Case{"a side task ready", 9, elsewhere, true, true, "subtask.label.currentTask"},
             Case{"only a city task done", 9, elsewhere, false, true, "subtask.label.cityTask"},
             Case{"nothing to hand in", 9, elsewhere, false, false, "subtask.label.currentTask"},
             Case{"no city held", 0, GANG_CITY_MAP, false, true, "subtask.label.currentTask"},
         }) {
        SCOPED_TRACE(asked.what);
        g_leadHero.iGangId = g_leadHero.alliance_id = 1;
        g_leadHero.gangCityID = asked.city;
        g_leadHero.map_id = asked.map;
        dailyTaskData.left = 0;
        subTaskInfo = {{.task_index = 5001,
                        .cur_count = 2,
                        .status = asked.sideTaskReady ? SubTaskStatus::Done : SubTaskStatus::Running}};
        cityTaskInfo.tasks = {{.status = asked.cityTaskDone ? CityTaskStatus::Complete : CityTaskStatus::Open}};
        SubTaskLayer::show();
        settle();
        EXPECT_TRUE(text(asked.opened).in(a<SubTaskLayer>()).find()->findAncestor<Button>()->isSelected());
        findOpen<SubTaskLayer>()->close();
        settle();
    }
}

TEST_BOTH_EDITIONS(BoardsJourney, TheCityBoardIsWorkedThrough) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().map_id = GANG_CITY_MAP;
    record().iGangId = record().alliance_id = 1;
    kept<sandbox::CityBoard>().commit_count =
        static_cast<std::int8_t>(vipPrivilegeAt(record().vip_level, VipPrivilege::CityTasks) - 2);
    enterGame();
    g_leadHero.gangCityID = 9;

    tap(glowingShortcut());
    // The alliance's rows stand taller than the others, and apart.
    for (const auto& [tab, height] : {std::pair{"subtask.label.cityTask", 49.0}, {"subtask.label.alianceTask", 52.0}}) {
        tap(tab);
        double lastBottom = 1e9;
        for (const Node* row : picture("UI/ui_13_398.png").in(a<SubTaskLayer>()).all()) {
            const Rect area = row->screenBounds();
            EXPECT_NEAR(area.height, height, 0.01) << tab;
            EXPECT_LT(area.top(), lastBottom) << tab;
            lastBottom = area.y;
        }
    }
    screenshot("boards/panel-alliance");
    tap("subtask.label.cityTask");
    tap(cityTaskLine());
    waitFor<CityTaskLayer>();
    // The board counts by the VIP level's limit that stood when it was built.
    const std::string left = joinWords({commonText("CITY_TASK_30"), std::to_string(cityTasksLeft())});
    ++g_leadHero.vip_level;
    taskBoardsChanged.emit();
    EXPECT_TRUE(shows(text(left)));
    --g_leadHero.vip_level;
    tap("cityTask.label.refresh");
    tap("common.label.yes");
    tap(text("cityTask.label.accept").nth(2));
    tap("cityTask.label.giveup");
    tap("common.label.ok");
    tap(text("cityTask.label.accept").nth(0));
    const CityTask hunt = *cityTaskAt(1);
    ASSERT_EQ(hunt.type, CityTaskType::Hunt);
    // The reward's parts stand apart: by spaces in Chinese, by commas in Vietnamese, whose names hold spaces.
    const std::string rewardLine = cityTaskRewardLine(hunt);
    EXPECT_TRUE(shows(text(rewardLine)));
    EXPECT_NE(rewardLine.find(edition == Edition::Vietnamese ? ", " : " "), std::string::npos) << rewardLine;
    screenshot("boards/city");
    tap(text("cityTask.label.accept").nth(0));
    EXPECT_TRUE(tipped("cityTask.label.chaoguo"));

    for (int win = 0; win < hunt.max_count; ++win) sandbox::countStoryWin(server.session(), hunt.extra1);
    const int pointsBefore = kept<sandbox::GangStanding>().points;
    tap("cityTask.label.complete");
    EXPECT_TRUE(tipped("CITY_TASK_8"));
    // The sandbox books the contribution that the client adds to the role's points.
    EXPECT_GT(kept<sandbox::GangStanding>().points, pointsBefore);
    ASSERT_TRUE(ownGang());
    EXPECT_EQ(ownGang()->iCurContris, kept<sandbox::GangStanding>().points);
    tap(text("cityTask.label.accept").nth(1));
    tap("cityTask.label.quickOver");
    // The button's caption is no question: the price's question reads on into its own wording, and asks.
    EXPECT_TRUE(shows(containing(std::string(trim(commonText("cityTask.label.askQuickOver"))))));
    tap("common.label.yes");
    EXPECT_FALSE(shows("cityTask.label.accept"));
    advance(6);
    screenshot("boards/city-over");
    EXPECT_TRUE(shows(text("cityTask.label.taskOver").in(a<SubTaskLayer>())));
    tap("cityTask.label.refresh");
    EXPECT_TRUE(tipped("cityTask.label.taskOver"));

    tap(picture("UI/ui_7_3_1.png").in(a<CityTaskLayer>()));
    tap("common.label.ok");
    EXPECT_EQ(countOf("cityTask.label.accept"), 3);
    // A hand-in bought past the VIP level's limit is a city task still to do, on the side panel as on the board.
    EXPECT_FALSE(shows(text("cityTask.label.taskOver").in(a<SubTaskLayer>())));
    EXPECT_TRUE(shows(text(cityTaskLine()).in(a<SubTaskLayer>())));
    expectPursesAgree();

    g_leadHero.golds = cityTaskRedrawPrice() - 1;
    tap("cityTask.label.refresh");
    EXPECT_TRUE(tipped("gang.label.goldNotEnough"));
    EXPECT_EQ(server.count<Packet_C2S_CityTask_Reset>(), 1);

    // A redraw that the server refuses changes nothing, and its wait ends only by the time-out.
    g_leadHero.golds = cityTaskRedrawPrice();
    server.answerWith<Packet_C2S_CityTask_Reset>(Packet_S2C_CityTask_Reset{CityTaskResult::RET_CITYTASK_NO_GOLD});
    const std::vector<CityTask> offered = cityTaskInfo.tasks;
    tap("cityTask.label.refresh");
    tap("common.label.yes");
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_CityTask_Reset>(), 2);
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(9.5);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_EQ(g_leadHero.golds, cityTaskRedrawPrice());
    EXPECT_EQ(cityTaskInfo.tasks.size(), offered.size());
}

}  // namespace

}  // namespace ink::test
