
/*
 * Tests the side task, daily task, alliance and city task boards by handing server replies to the
 * dispatcher and then reading the global stores and the text lines made from them. Replies go in
 * either as raw bytes through dispatch() or as ready packets through deliver(). Several of them do
 * not say what they answer, so a test first puts a request in the matching pending queue with
 * begin() or queue(), and moves the clock where a late answer matters. Tests that also check what
 * the client sends use a Journey fixture, whose server counts packets once settle() has let the
 * exchange run.
 */
#include "game/formulas/cityTasks.h"
#include "game/formulas/taskBoards.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/protocol/protocol_c2s_subtask.h"
#include "game/state/AllianceStore.h"
#include "game/state/BoardTexts.h"
#include "game/state/CityTaskStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/GangStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Progress.h"
#include "game/state/SubTaskStore.h"
#include "game/state/TaskBoards.h"
#include "game/tables/TableFolders.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_citytask.h"
#include "game/tables/xml_subtask.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/shell/Folders.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using enum SubTaskStatus;

class TaskBoards : public StateTest {
protected:
    // Gives the task indexes in the order the list holds them, so that one ElementsAre checks
    // content, order and the absence of duplicates together.
    static std::vector<int> order() {
        std::vector<int> indexes;
        indexes.reserve(subTaskInfo.size());
        for (const SubTaskEntry& task : subTaskInfo) indexes.push_back(task.task_index);
        return indexes;
    }
};

TEST_F(TaskBoards, TheRepliesKeepTheirLayouts) {
    // The number of entries leads the bytes although the list is the last member: 01 is the count,
    // 02000000 and 03 are the two plain fields, and the single entry follows. Integers are written
    // lowest byte first.
    EXPECT_EQ(hexOf(Packet_S2C_CityTask_Info{2, 3, {{1, CityTaskType::Hunt, 5, CityTaskStatus::Accepted, 6, 7, 8, 9}}}),
              hex("01 02000000 03 01 04 05 01 06 07 08000000 09000000"));
    // The enums differ in width here: the result and the refresh kind take one byte each, while
    // the status takes four, as 03000000. Narrowing the status would shift the two fields after
    // it.
    EXPECT_EQ(hexOf(Packet_s2c_DailyTask_Info{DailyResult::RET_DAILY_OK,
                                              2,
                                              3,
                                              4,
                                              5,
                                              {6, 7, 8, 9, 10, 11},
                                              DailyStatus::HandedIn,
                                              12,
                                              DailyRefresh::Encounter}),
              hex("01 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000 0a000000 0b000000 "
                  "03000000 0c000000 02"));
    EXPECT_EQ(hexOf(Packet_s2c_DailyTask_Submit{DailyResult::RET_DAILY_OK, 2, 3, 4, 1.0, DailySubmit::QuickFinish}),
              hex("01 02000000 03000000 04000000 000000000000f03f 01"));
    EXPECT_EQ(hexOf(Packet_S2C_SubTask_Submit_Result{SubTaskResult::Ok, 2, 3, 4, 5, 6, 7, 8}),
              hex("01 02000000 03000000 04000000 05000000 06000000 07000000 08000000"));
    EXPECT_EQ(hexOf(Packet_S2C_SubTask_Complete{1, 2, 3}), hex("01000000 02000000 03000000"));
    EXPECT_EQ(hexOf(Packet_S2C_SubTask_Accept_Result{SubTaskResult::RET_SUBTASK_ERR_DEL, 5}), hex("04 05000000"));
    // A negative index is sent as a 16-bit two's complement number, so -2 becomes fe ff.
    EXPECT_EQ(hexOf(Packet_c2s_SubTask_SetMaxIndex{-2}), hex("feff"));
}

TEST_F(TaskBoards, TheSideTaskListIsJoinedAcrossABorderInsideAnEntry) {
    using namespace std::string_literals;
    // The bodies are built with the s suffix because they contain zero bytes; a plain literal
    // turned into a string would end at the first one.
    const auto receive = [](const std::string& body) {
        s2c_dispatch_all.dispatch(ProtocolPacket(S2C_SUBTASK_INFOS, body));
    };
    subTaskInfo = {{1001, 0, Running}};

    // The entry is twelve bytes long and is cut after six, in the middle of its count. The first
    // part ends with 89 13 00 00, which is 5001, and the low half of the count 2. The byte after
    // the leading number is 0, so more is to come and the old list must stay as it is.
    receive(
        "\x07\0"
        "\0"
        "\0\0\0\0"
        "\x06\0"
        "\x89\x13\0\0\x02\0"s);
    EXPECT_THAT(order(), ElementsAre(1001));
    // This part starts at offset 6, where the first one stopped, and its 1 marks the end. Only now
    // is the joined list read, and it replaces the old one as a whole: 1001 is gone and 5001
    // stands at 2 of 5.
    receive(
        "\x07\0"
        "\x01"
        "\x06\0\0\0"
        "\x06\0"
        "\0\0\x01\0\0\0"s);
    ASSERT_THAT(order(), ElementsAre(5001));
    EXPECT_THAT(sideTaskLine(subTaskInfo.front()), HasSubstr("(2/5)"));

    // Two bytes cannot make an entry. The list is refused and the one before it is kept, not
    // emptied.
    receive(
        "\x07\0"
        "\x01"
        "\0\0\0\0"
        "\x02\0"
        "\x01\0"s);
    EXPECT_THAT(order(), ElementsAre(5001)) << "half an entry";

    // A finished list of no bytes is valid, unlike the broken one above, and does empty the store.
    receive(
        "\x07\0"
        "\x01"
        "\0\0\0\0"
        "\0\0"s);
    EXPECT_THAT(order(), ElementsAre());
    EXPECT_EQ(getUsingCount(), 0);
    EXPECT_TRUE(isSubTaskEmpty());
    EXPECT_FALSE(isSubTaskCanGet());
}

// Until the list has come the role's tasks are not known: one already handed in would be asked for again.
TEST_F(TaskBoards, NoSideTaskIsAskedForBeforeTheListHasCome) {
    using namespace std::string_literals;
    currentTask = {.chapter_id = 11, .task_id = 1};
    EXPECT_THAT(dueSubTasks(), ElementsAre());
    // The list that comes is empty, yet it is enough: what opens the asking is that a list has
    // arrived, not that it holds anything.
    s2c_dispatch_all.dispatch(ProtocolPacket(S2C_SUBTASK_INFOS, "\x07\0\x01\0\0\0\0\0\0"s));
    EXPECT_THAT(dueSubTasks(), AllOf(Contains(5001), Contains(7001)));
}

TEST_F(TaskBoards, ASideTaskIsAskedForOnceItIsOpenAndItsTypeIsFree) {
    // Set by hand in place of a received list, since without it nothing would be due and the first
    // check would pass for the wrong reason.
    hasSubTaskList = true;
    currentTask = {.chapter_id = 1, .task_id = 6};
    EXPECT_THAT(dueSubTasks(), Not(Contains(5001)));
    currentTask = {.chapter_id = 2, .task_id = 1};
    EXPECT_THAT(dueSubTasks(), Contains(5001));

    currentTask.chapter_id = 11;
    // 7001 is running and holds its type, so neither it nor 7002 is due. 5001 is on the list too,
    // but as not taken, and so may still be asked for. Once 7001 is handed in, its type is free
    // for 7002, while 7001 itself does not come back.
    subTaskInfo = {{7001, 0, Running}, {5001, 0, NotTaken}};
    EXPECT_THAT(dueSubTasks(), testing::AllOf(Contains(5001), Not(Contains(7001)), Not(Contains(7002))));
    subTaskInfo.front().status = HandedIn;
    EXPECT_THAT(dueSubTasks(), testing::AllOf(Contains(7002), Not(Contains(7001))));

    // The same acceptance comes twice. It must turn the existing entry to running where it stands,
    // without adding a second 5001.
    for (int reply = 0; reply < 2; ++reply)
        s2c_dispatch_all.deliver(Packet_S2C_SubTask_Accept_Result{SubTaskResult::Ok, 5001});
    EXPECT_THAT(order(), ElementsAre(7001, 5001));
    EXPECT_EQ(findSubTask(5001)->status, Running);
}

// The story position is compared chapter first: a later chapter opens a task whatever its task number.
TEST_F(TaskBoards, ASideTaskOpensAtItsTriggerAndAfterItNeverBefore) {
    constexpr int CHIVALRY = 17001;  // opens at chapter 15, task 1
    // With the trigger at 15,1, the position 16,0 is open although its task number is lower, and
    // 14,6 is closed although its task number is higher. Comparing the two numbers separately
    // would get both wrong.
    const struct {
        int chapter, task;
        bool isOpen;
    } cases[] = {{15, 1, true}, {16, 0, true}, {16, 1, true}, {14, 6, false}, {15, 0, false}, {1, 1, false}};
    for (const auto& at : cases) {
        currentTask = {.chapter_id = at.chapter, .task_id = at.task};
        EXPECT_EQ(checkIsSubTaskOpen(CHIVALRY), at.isOpen) << at.chapter << "," << at.task;
    }
}

// Only a description with a part in brackets counts its progress, from 0 on.
TEST_F(TaskBoards, ASideTaskLineCountsOnlyWhereItsDescriptionBrackets) {
    const std::string once = sideTaskLine({1001, 0, Running});
    EXPECT_THAT(once, Not(HasSubstr("/"))) << once;
    // The description must be there as well, or an empty line would pass the check for the missing
    // slash.
    EXPECT_THAT(once, HasSubstr(*g_subtaskConfig->xmlTaskDec.find(1001)));
    EXPECT_THAT(sideTaskLine({5001, 0, Running}), HasSubstr("(0/5)"));
}

// A row is headed by its type's own label, also where the function that the type is about goes by another name.
TEST_F(TaskBoards, ASideTaskRowIsHeadedByItsTypesLabel) {
    for (const auto& [index, label] : std::initializer_list<std::pair<int, std::string_view>>{{2001, "[论剑] "},
                                                                                              {3001, "[BOSS挑战] "},
                                                                                              {15001, "[激流战] "},
                                                                                              {18001, "[怪鸟] "},
                                                                                              {30001, "[天地决] "},
                                                                                              {31001, "[挑战门派] "},
                                                                                              {5001, "[强化] "}}) {
        EXPECT_THAT(sideTaskLine({index, 0, Running}), StartsWith(label)) << index;
    }
}

// Uses Journey because the successor is only added after a round trip: the client asks, the server
// answers, and the answer puts the task on the list.
class SideTaskChains : public Journey {};

// A handed-in task stays on the list as handed in; only a successor that the answer names is asked for, and it joins
// the list once the server has given it.
TEST_F(SideTaskChains, AHandInAsksForTheSuccessorItNames) {
    enterGame();
    subTaskInfo = {{7001, 1, Done}, {5001, 5, Done}};
    // Entering the game sends requests of its own. They are forgotten here so that the counts
    // below start from zero.
    server.forgetReceived();
    const auto handedIn = [](int index, int next, SubTaskResult result = SubTaskResult::Ok) {
        s2c_dispatch_all.deliver(
            Packet_S2C_SubTask_Submit_Result{.result = result, .task_index = index, .next_index = next});
    };
    // The refusal names a successor and the success after it names none, with 0. Neither may send
    // a request: the first because it failed, the second because there is nothing to ask for. Only
    // the success marks 5001 as handed in.
    handedIn(5001, 7002, SubTaskResult::RET_SUBTASK_ERR_SUMMIT);
    handedIn(5001, 0);
    settle();
    EXPECT_EQ(server.count<Packet_C2S_SubTask_Add_Task>(), 0);
    EXPECT_EQ(findSubTask(5001)->status, HandedIn);

    // Both requests must name 7002, the one that adds the task and the one that accepts it. The
    // new task is appended, so the older entries keep their places.
    handedIn(7001, 7002);
    settle();
    EXPECT_EQ(server.count<Packet_C2S_SubTask_Add_Task>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_SubTask_Add_Task>().task_index, 7002);
    EXPECT_EQ(server.last<Packet_C2S_SubTask_Accept>().task_index, 7002);
    std::vector<int> order;
    for (const SubTaskEntry& task : subTaskInfo) order.push_back(task.task_index);
    EXPECT_THAT(order, ElementsAre(7001, 5001, 7002));
    EXPECT_EQ(findSubTask(7001)->status, HandedIn);
    EXPECT_EQ(findSubTask(7002)->status, Running);
}

TEST_F(TaskBoards, EachKindOfSideTaskHasItsOwnTestOfBeingDone) {
    struct Case {
        Packet_S2C_SubTask_Complete notice;
        SubTaskStatus before{}, after{};
    };
    g_leadHero.inner_force_lvl = 4;
    allHeros.emplace_back().id = 100027;
    // The notices hold a task, its count and its target. 5001 goes by the count: 4 of 5 is not
    // enough, 5 is. A lower count does not take back a done task, and a full one does not reopen a
    // task handed in. 6001 ignores the count and compares the role's inner force level, 4, with
    // the target, so 0 against 4 is done and 9 against 5 is not. For 9001 and 9002 the heroes held
    // decide, whatever the count says.
    for (const Case& each : std::initializer_list<Case>{{{5001, 4, 5}, Running, Running},
                                                        {{5001, 5, 5}, Running, Done},
                                                        {{5001, 0, 5}, Done, Done},
                                                        {{5001, 5, 5}, HandedIn, HandedIn},
                                                        {{6001, 0, 4}, Running, Done},
                                                        {{6001, 9, 5}, Running, Running},
                                                        {{9001, 0, 1}, Running, Done},
                                                        {{9002, 1, 1}, Running, Running}}) {
        subTaskInfo = {{each.notice.task_index, 0, each.before}};
        bookSubTaskProgress(each.notice);
        EXPECT_EQ(subTaskInfo.front().status, each.after) << each.notice.task_index << " " << each.notice.cur_count;
    }
}

TEST_F(TaskBoards, FinishedSideTasksComeFirstAndChangePlaces) {
    subTaskInfo = {{1001, 0, Done}, {2001, 0, Running}, {3001, 0, Done}, {4001, 0, HandedIn}, {5001, 0, NotTaken}};
    EXPECT_EQ(getUsingCount(), 3) << "running and ready ones";
    sortSubTasks();
    // Done tasks lead, then running, handed in and not taken. The sort also turns the finished
    // ones around, so 1001 and 3001 swap at the first call and swap back at the second. Sorting
    // twice is therefore not the same as sorting once.
    EXPECT_THAT(order(), ElementsAre(3001, 1001, 2001, 4001, 5001));
    sortSubTasks();
    EXPECT_THAT(order(), ElementsAre(1001, 3001, 2001, 4001, 5001));
}

TEST_F(TaskBoards, ADailyCountAboveTheTargetIsClaimableAndPaysOnceWithNoBoard) {
    // This task asks for four. A count of 3 leaves it open, and the 5 that follows skips over 4,
    // so the test for done has to be "at least" and not "equal".
    dailyTaskData = {.point = 1, .task = {24, 2, 1, 1, 1, 8}, .status = DailyStatus::Accepted};
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Complete{DailyResult::RET_DAILY_OK, 3});
    EXPECT_FALSE(isAnyBoardTaskClaimable());
    EXPECT_THAT(dailyTaskLine(), HasSubstr("(3/4)"));
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Complete{DailyResult::RET_DAILY_OK, 5});
    EXPECT_TRUE(isAnyBoardTaskClaimable());

    // Money and prestige start at zero so that the totals below are the reward alone. Stamina
    // starts one short of its maximum to show that the reward stops there.
    g_leadHero.money = g_leadHero.prestige = 0;
    g_leadHero.stamina_cur = 99;
    g_leadHero.stamina_max = 100;
    g_leadHero.iGangId = 7;
    g_kGangInfo.own = GangRecord{.iGangId = 7};
    // The points go from 1 to 3, which passes boxes 2 and 3. Box 1 was passed before and must not
    // pay again.
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Submit{.result = DailyResult::RET_DAILY_OK, .point = 3, .score = 50});
    // Boxes 2 and 3, and the grade's own.
    EXPECT_EQ(g_leadHero.money, 20'000 + 30'000);
    EXPECT_EQ(g_leadHero.prestige, 200 + 300 + 100);
    EXPECT_EQ(g_leadHero.stamina_cur, 100);
    EXPECT_EQ(ownGang()->iContris, 40 + 60);
}

// Models are compared as numbers, so "01020254" and 1020254 are the same one. A comparison of the
// texts would miss the group with the leading zero and leave the target without its name.
TEST_F(TaskBoards, ADailyTargetIsNamedByTheModelNumberOfItsGroups) {
    // A floor whose groups write their models with a leading zero and without one.
    std::filesystem::create_directories(cachePath() / "XML_DATA");
    writeFile(cachePath() / "XML_DATA" / "xml_openedcopy.table", R"(g_openedCopyConfig = {
        config = { attack_cd = 0, auto_per = 0, fee_call_times = 0, gold_call_price = 0, hr_cd = 0,
                   max_boss_floor = 0, min_boss_floor = 0, money_call_price = 0, pve_fhcd = 0, pvp_fhcd = 0 },
        copyList = { [900001] = { condition = { chapter = 0, need_level = 0, suggest_level = 0, task = 0 },
            desc = "", dropTip = "", icon = "", id = 900001, name = "M", sound = "",
            floor = { [1] = { id = 1, name = "F", background = "", pkbackgroud = "", bosses = {}, functions = {},
                cd_boss = 0, enabled_pk = 0, entries = { next = 0 }, entry = 0, ex = 0, ey = 0, fx = 0, fy = 0,
                areas = { [4] = { id = 4, r = 0, refresh_time = 0, x = 0, y = 0, npcs = {
                    [0] = { id = 8, model = "01020254", name = "Jia", pos = {} },
                    [1] = { id = 9, model = "1020255", name = "Yi", pos = {} } } } } } } } } }
)");
    // The tables are dropped only after the file is written, so that the next use reads this floor
    // and not a table loaded earlier.
    resetTables();
    dailyTaskData = {.task = {.role_level = 24, .quality_id = 1, .monster_id = 1, .dialog_id = 1},
                     .status = DailyStatus::Accepted};
    // A missing message becomes an empty text, which fails the match instead of throwing.
    EXPECT_THAT(getDailyTaskMsg().value_or(""), AllOf(HasSubstr("Jia"), Not(HasSubstr("Yi"))));
}

TEST_F(TaskBoards, BoughtHandInsKeepTheCityTasksGoingAndGrowDearer) {
    g_leadHero.gangCityID = 9;
    // The day's limit is used up, so the board has nothing left to show until more hand-ins are
    // bought.
    cityTaskInfo.commit_count = static_cast<std::int8_t>(cityTaskDayLimit());
    EXPECT_FALSE(isSubTaskItemShow());
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_BuyCount{CityTaskBuyResult::Bought, 2});
    EXPECT_EQ(cityTasksLeft(), 2);
    EXPECT_TRUE(isSubTaskItemShow());
    EXPECT_EQ(cityTaskBuyPrice(4), 20);
    EXPECT_EQ(cityTaskBuyPrice(5), 30);
}

// Strengthening and collecting need the degree plus one, production twice that, and hunting and
// supply half of it, rounded up: degree 5 gives 6, 12 and 3. The counts go on past degree 7, but
// the rewards do not. Outside 0 to 7 there is no reward at all, which is nullopt and not a reward
// of zero.
TEST(CityTaskFormulas, TargetsAndRewardsGrowWithTheDegreeAndEndAtSeven) {
    struct Case {
        int degree, strengthen, produce, hunt;
        std::optional<int> money, gang;
    };
    for (const Case& each :
         {Case{0, 1, 2, 1, 5000, 150}, Case{1, 2, 4, 1, 8000, 240}, Case{2, 3, 6, 2, 10000, 300},
          Case{5, 6, 12, 3, 20000, 850}, Case{7, 8, 16, 4, 30000, 1500}, Case{8, 9, 18, 5, std::nullopt, std::nullopt},
          Case{-1, 0, 0, 0, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(each.degree);
        EXPECT_EQ(calcCityTaskStrengthenCount(each.degree), each.strengthen);
        EXPECT_EQ(calcCityTaskCollectCount(each.degree), each.strengthen);
        EXPECT_EQ(calcCityTaskProductCount(each.degree), each.produce);
        EXPECT_EQ(calcCityTaskHuntingCount(each.degree), each.hunt);
        EXPECT_EQ(calcCityTaskSupplyCount(each.degree), each.hunt);
        // The type and the level change nothing.
        EXPECT_EQ(calcCityTaskMoneyReward(1, each.degree, 1), each.money);
        EXPECT_EQ(calcCityTaskMoneyReward(5, each.degree, 90), each.money);
        EXPECT_EQ(calcCityTaskGangReward(4, each.degree, 30), each.gang);
    }
    EXPECT_EQ(calcCityTaskBuyCost(3, 10), 10);
}

TEST_F(TaskBoards, AnAllianceRowFollowsItsCount) {
    // The map is walked by key, so -1 comes first and 100 last, whatever the order written here.
    // Below the target the row shows the count, at the target it offers the reward, and -1 stands
    // for a reward already taken.
    for (const auto& [count, shown] : std::map<int, std::string>{{99, "(99/100)"},
                                                                 {100, commonText("subtask.label.getReward")},
                                                                 {-1, commonText("subtask.label.haveGetReward")}}) {
        g_allianceTaskInfo.count1 = count;
        EXPECT_THAT(allianceMaterialLine(), HasSubstr(shown));
        EXPECT_EQ(isAnyBoardTaskClaimable(), count == 100);
    }
    // The loop above ends with this count at 100. Left there, it would keep a reward claimable and
    // spoil the checks on the second count.
    g_allianceTaskInfo.count1 = -1;
    for (const auto& [count, shown] : std::map<int, std::string>{{4, "(4/5)"},
                                                                 {5, commonText("subtask.label.getReward")},
                                                                 {-1, commonText("subtask.label.haveGetReward")}}) {
        g_allianceTaskInfo.count2 = count;
        EXPECT_THAT(allianceEnemyLine(), HasSubstr(shown));
        EXPECT_EQ(isAnyBoardTaskClaimable(), count == 5);
    }
}

// A visit costs money, whichever of the two successes is answered. The other two kinds cost gold
// on a plain success and tokens when the answer says an item was used, one for an encounter and
// three for a meeting. A refusal costs nothing.
TEST_F(TaskBoards, ARolledDailyTaskIsPaidAsItsKindAndResultSay) {
    constexpr int LEVEL = 30;
    const double meetingGold = dailyRefreshPrice(DailyRefresh::Meeting).gold;
    const double encounterGold = dailyRefreshPrice(DailyRefresh::Encounter).gold;
    struct Case {
        DailyRefresh kind;
        DailyResult result;
        double moneySpent, goldSpent;
        int tokensLeft;
    };
    for (const Case& roll :
         {Case{DailyRefresh::Visit, DailyResult::RET_DAILY_OK, dailyRefreshMoney(LEVEL), 0, 3},
          Case{DailyRefresh::Visit, DailyResult::RET_DAILY_OK_USE_ITEM, dailyRefreshMoney(LEVEL), 0, 3},
          Case{DailyRefresh::Encounter, DailyResult::RET_DAILY_OK, 0, encounterGold, 3},
          Case{DailyRefresh::Meeting, DailyResult::RET_DAILY_OK, 0, meetingGold, 3},
          Case{DailyRefresh::Encounter, DailyResult::RET_DAILY_OK_USE_ITEM, 0, 0, 2},
          Case{DailyRefresh::Meeting, DailyResult::RET_DAILY_OK_USE_ITEM, 0, 0, 0},
          Case{DailyRefresh::Meeting, DailyResult::RET_DAILY_ERR_NO_GOLD, 0, 0, 3}}) {
        // Kind and result are joined into one number so that a failure names its case: an
        // encounter, 2, with a plain success, 1, reads 201.
        SCOPED_TRACE(static_cast<int>(roll.kind) * 100 + static_cast<int>(roll.result));
        g_leadHero.level = LEVEL;
        g_leadHero.money = g_leadHero.golds = 1'000'000;
        // A stack that expires is never spent, even when it comes first.
        allEquipments = {{.id = 1, .model_id = DAILY_REFRESH_TOKEN, .count = 5, .expire_time = 99},
                         {.id = 2, .model_id = DAILY_REFRESH_TOKEN, .count = 3}};
        dailyTaskData = {.task = {1, 1, 1, 1, 1, 1}, .status = DailyStatus::HandedIn, .complete = 4};

        s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Create{roll.result, {24, 2, 1, 1, 1, 8}, roll.kind});
        EXPECT_EQ(g_leadHero.money, 1'000'000 - roll.moneySpent);
        EXPECT_EQ(g_leadHero.golds, 1'000'000 - roll.goldSpent);
        // The five tokens that expire are not counted either: with nothing spent the answer is 3,
        // not 8.
        EXPECT_EQ(getCurrentItemCount(DAILY_REFRESH_TOKEN), roll.tokensLeft);
        // Three tokens of a stack of three leave no stack behind.
        EXPECT_EQ(std::ranges::count(allEquipments, 2, &ItemInstance::id), roll.tokensLeft > 0 ? 1 : 0);
        // A successful roll replaces the task and offers it, but leaves the number of completed
        // tasks alone. A refusal keeps the old task, with quality 1, and its status.
        const bool rolled = roll.result != DailyResult::RET_DAILY_ERR_NO_GOLD;
        EXPECT_EQ(dailyTaskData.status, rolled ? DailyStatus::Offered : DailyStatus::HandedIn);
        EXPECT_EQ(dailyTaskData.task.quality_id, rolled ? 2 : 1);
        EXPECT_EQ(dailyTaskData.complete, 4);
    }
}

// A refused roll is told while the board that asked is open, and not once it has closed.
TEST_F(TaskBoards, ARefusedRollIsToldOnlyToTheBoardThatAsked) {
    ASSERT_TRUE(dailyTaskRolls.begin(Asker(listener)));
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Create{.result = DailyResult::RET_DAILY_ERR_NO_GOLD});
    EXPECT_TRUE(tipped("dailytask.label.createFail"));
    // The refusal has answered the first roll, so another can begin at once without waiting for
    // the time-out. This one has no board behind it, as after closing, and its refusal is not
    // told.
    ASSERT_TRUE(dailyTaskRolls.begin(Asker{}));
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Create{.result = DailyResult::RET_DAILY_ERR_NO_GOLD});
    EXPECT_FALSE(tipped("dailytask.label.createFail"));
}

// A roll answered once the player gave up waiting is booked, and the board that asked, where he stayed, shows it
// without the effect; one answered while he waits plays it there.
TEST_F(TaskBoards, ARollAnsweredAfterTheWaitGaveUpPlaysNoEffectOnTheBoardThatAsked) {
    Owner board;
    std::vector<bool> effects;
    // The signal comes for late answers too, so the listener has to ask the asker whether the
    // effect is still wanted. One entry is kept for each signal, which also shows that neither
    // answer was lost.
    dailyTaskRolled.connect(listener, [&](const Asker& asker) { effects.push_back(asker.stillOn(board)); });
    Clock::drive(1000);
    for (const bool late : {false, true}) {
        // Set back in each round, or the offer left by the first answer would make the second
        // check pass by itself.
        dailyTaskData.status = DailyStatus::HandedIn;
        ASSERT_TRUE(dailyTaskRolls.begin(Asker(board)));
        if (late) Clock::advance(REPLY_TIMEOUT + 1);
        s2c_dispatch_all.deliver(
            Packet_s2c_DailyTask_Create{DailyResult::RET_DAILY_OK, {24, 2, 1, 1, 1, 8}, DailyRefresh::Visit});
        EXPECT_EQ(dailyTaskData.status, DailyStatus::Offered) << late;
    }
    Clock::release();
    EXPECT_THAT(effects, ElementsAre(true, false));
}

TEST_F(TaskBoards, ABoughtDailyHandInCountsOnlyWhenGoldWasTaken) {
    dailyTaskData = {.left = 1, .buy_times = 2};
    g_leadHero.golds = 100;
    // A success that took 0 gold bought nothing, so neither count moves. The refusal after it
    // names 30 gold and takes none. Only the last answer counts: 100 - 30 leaves 70, and both
    // counts have gone up by exactly one over all three.
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_BuyTimes{DailyResult::RET_DAILY_OK, 0});
    EXPECT_EQ(dailyTaskData.left, 1);
    EXPECT_EQ(dailyTaskData.buy_times, 2);
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_BuyTimes{DailyResult::RET_DAILY_ERR_NO_GOLD, 30});
    EXPECT_EQ(g_leadHero.golds, 100);
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_BuyTimes{DailyResult::RET_DAILY_OK, 30});
    EXPECT_EQ(g_leadHero.golds, 70);
    EXPECT_EQ(dailyTaskData.left, 2);
    EXPECT_EQ(dailyTaskData.buy_times, 3);
}

// The panel's city line counts the taken task and names the first slot, in slot order, that is taken or done.
TEST_F(TaskBoards, TheCityLineNamesTheFirstSlotThatIsTakenOrDone) {
    using enum CityTaskStatus;
    const auto task = [](CityTaskType type, CityTaskStatus status) {
        return CityTask{.type = type, .status = status, .count = 1, .max_count = 3};
    };
    const auto typeName = [](CityTaskType type) { return g_citytaskConfig->types.at(static_cast<int>(type)); };
    const std::string strengthening = commonText("cityTask.label.task1", "", 3, 1, 3);
    struct Case {
        std::vector<CityTask> slots;
        std::vector<std::string> shown;
    };
    // In the first case the open slot is passed over for the accepted one. In the second the name
    // comes from the done slot, which is first, while the count comes from the accepted one behind
    // it. With a done task and none accepted the line asks to hand in, and with open ones alone it
    // asks to accept.
    for (const auto& [slots, shown] : std::vector<Case>{
             {{task(CityTaskType::Produce, Open), task(CityTaskType::Strengthen, Accepted)},
              {strengthening, typeName(CityTaskType::Strengthen)}},
             {{task(CityTaskType::Collect, Complete), task(CityTaskType::Strengthen, Accepted)},
              {strengthening, typeName(CityTaskType::Collect)}},
             {{task(CityTaskType::Produce, Open), task(CityTaskType::Supply, Complete)},
              {typeName(CityTaskType::Supply), commonText("subtask.label.putTask")}},
             {{task(CityTaskType::Produce, Open)}, {commonText("subtask.label.acceptTask")}},
         }) {
        cityTaskInfo.tasks = slots;
        for (const std::string& piece : shown) EXPECT_THAT(cityTaskLine(), HasSubstr(piece));
    }
}

// A city task asked for after the last one's time-out is answered as well: each answer accepts the slot that its own
// request named.
TEST_F(TaskBoards, ACityTaskAskedForAgainAfterItsTimeOutAcceptsEachSlotAnswered) {
    using enum CityTaskStatus;
    const CityTask open{.index = 4, .type = CityTaskType::Hunt, .status = Open, .max_count = 3};
    // The three slots are alike down to their index, so only the slot number kept with each
    // request can tell which one an answer is for.
    cityTaskInfo.tasks = {open, open, open};
    ASSERT_TRUE(cityTaskAcceptance.begin({.slot = 1}));
    // Past the time-out the second request is let in, and the first stays in the queue. The
    // answers then take slot 1 and slot 3 in the order they were asked for.
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(cityTaskAcceptance.begin({.slot = 3}));
    for (int answer = 0; answer < 3; ++answer) s2c_dispatch_all.deliver(Packet_S2C_CityTask_Accept{CityTaskResult::Ok});
    EXPECT_EQ(cityTaskAt(1)->status, Accepted);
    EXPECT_EQ(cityTaskAt(2)->status, Open) << "a third answer answers nothing sent";
    EXPECT_EQ(cityTaskAt(3)->status, Accepted);
}

// A give-up opens every slot again once it is answered, also after its wait gave up; an answer that nothing asked for
// names no task and leaves the accepted one running.
TEST_F(TaskBoards, OnlyAGiveUpThatWasSentOpensTheCitySlotsAgain) {
    using enum CityTaskStatus;
    const CityTask accepted{.index = 2, .type = CityTaskType::Hunt, .status = Accepted, .max_count = 3};
    cityTaskInfo.tasks = {accepted, {.index = 5, .type = CityTaskType::Supply, .status = Open}};
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Cancel{CityTaskResult::Ok});
    EXPECT_EQ(cityTaskAt(1)->status, Accepted) << "nothing was given up";

    // The request is queued and its wait runs out before the answer comes. It must still be there
    // to be taken, or the late answer would look like the unasked one above and the slots would
    // stay closed.
    cityTaskGiveUps.queue(true);
    advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Cancel{CityTaskResult::Ok});
    EXPECT_EQ(cityTaskAt(1)->status, Open);
    EXPECT_EQ(cityTaskAt(2)->status, Open);

    // Accepted again by hand, so that a second answer would have something to open if it were
    // booked.
    cityTaskAt(1)->status = Accepted;
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Cancel{CityTaskResult::Ok});
    EXPECT_EQ(cityTaskAt(1)->status, Accepted) << "the one give-up sent had its answer";
}

TEST_F(TaskBoards, ACityProgressNoticeMovesOnlyTheFirstSlotOfItsIndex) {
    using enum CityTaskStatus;
    const CityTask hunt{.index = 4, .type = CityTaskType::Hunt, .status = Accepted, .max_count = 3};
    // Both slots hold the same index, so a notice for 4 fits either, and the first must take it.
    // The notice carries the new count, not an increase: 2 leaves the task running, and 5 is past
    // the target of 3 and completes it.
    cityTaskInfo.tasks = {hunt, hunt};
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Finished{4, 2});
    EXPECT_EQ(cityTaskAt(1)->count, 2);
    EXPECT_EQ(cityTaskAt(1)->status, Accepted);
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Finished{4, 5});
    EXPECT_EQ(cityTaskAt(1)->status, Complete);
    EXPECT_EQ(cityTaskAt(2)->count, 0);
    EXPECT_EQ(cityTaskAt(2)->status, Accepted);
    // An index that no slot holds changes nothing.
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Finished{9, 3});
    EXPECT_EQ(cityTaskAt(2)->count, 0);
}

// Uses Journey because a hand-in also makes the client send: it reads the city list again and
// reports to the activeness board.
class CityHandIns : public Journey {};

TEST_F(CityHandIns, ACityHandInPaysAtOnceAndAQuickFinishTakesTheGoldItsAnswerNames) {
    enterGame();
    settle();
    // Entering the game may already have sent both kinds, so the later checks compare with these
    // counts and not with zero.
    const int queries = server.count<Packet_C2S_CityTask_Query>();
    const int reports = server.count<Packet_c2s_ActivenessTaskFinished>();
    g_leadHero.iGangId = 7;
    g_kGangInfo.own = GangRecord{.iGangId = 7, .iCurContris = 10};
    g_leadHero.money = 100;
    g_leadHero.golds = 500;
    cityTaskInfo.commit_count = 1;

    // A refusal pays nothing and asks for nothing.
    cityTaskHandIns.queue(Asker(runningScene()));
    // The refusal carries 9000 and 90 like a success would. It is the result that decides whether
    // they are paid.
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Commit{CityTaskResult::RET_CITYTASK_ACCEPT_TO_MORE, 9000, 90});
    EXPECT_EQ(g_leadHero.money, 100);
    settle();
    EXPECT_EQ(server.count<Packet_C2S_CityTask_Query>(), queries + 0);

    cityTaskHandIns.queue(Asker(runningScene()));
    // The reward and the count are booked from the answer itself, before settle() runs. The query
    // and the report go out only afterwards, once each.
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Commit{CityTaskResult::Ok, 5000, 150});
    EXPECT_EQ(g_leadHero.money, 100 + 5000);
    EXPECT_EQ(ownGang()->iCurContris, 10 + 150);
    EXPECT_EQ(cityTaskInfo.commit_count, 2) << "counted before the list is read again";
    EXPECT_TRUE(tipped(commonText("CITY_TASK_8", 150)));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_CityTask_Query>(), queries + 1);
    EXPECT_EQ(server.count<Packet_c2s_ActivenessTaskFinished>(), reports + 1);

    // Whatever the question showed, the gold taken is the answer's.
    cityTaskQuickFinishes.queue(Asker(runningScene()));
    // The role holds 500 gold and the answer names 7, yet the refusal stands: the client takes the
    // server's word and does not work it out from its own gold.
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Accelerate{CityTaskResult::RET_CITYTASK_NO_GOLD, 8000, 240, 7});
    EXPECT_EQ(g_leadHero.golds, 500);
    EXPECT_TRUE(tipped("gang.label.goldNotEnough"));
    // Read afresh, since the list queried after the first hand-in may have replaced the count.
    const int handedIn = cityTaskInfo.commit_count;
    cityTaskQuickFinishes.queue(Asker(runningScene()));
    // The gold falls by the answer's 7, and the rewards add to those of the first hand-in: 100 +
    // 5000 + 8000 money and 10 + 150 + 240 contribution.
    s2c_dispatch_all.deliver(Packet_S2C_CityTask_Accelerate{CityTaskResult::Ok, 8000, 240, 7});
    EXPECT_EQ(g_leadHero.golds, 500 - 7);
    EXPECT_EQ(g_leadHero.money, 100 + 5000 + 8000);
    EXPECT_EQ(ownGang()->iCurContris, 10 + 150 + 240);
    EXPECT_EQ(cityTaskInfo.commit_count, handedIn + 1);
    settle();
    // Two successes make two queries and two reports; the two refusals between them added none.
    EXPECT_EQ(server.count<Packet_C2S_CityTask_Query>(), queries + 2);
    EXPECT_EQ(server.count<Packet_c2s_ActivenessTaskFinished>(), reports + 2);
}

}  // namespace

}  // namespace ink::test
