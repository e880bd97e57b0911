#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/screens/battle/InstancePassPopup.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/city/TransportPoint.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/instances/HangUpLayer.h"
#include "game/screens/instances/HangUpRunList.h"
#include "game/screens/instances/StoryInstanceLayer.h"
#include "game/screens/instances/StoryListLayer.h"
#include "game/screens/instances/StoryOpponent.h"
#include "game/screens/instances/StrategyLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/InstanceStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MapSettings.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/CheckBox.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/base/Utf8.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Label.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Instances.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int BAMBOO_GROVE = 800001;
/// The first instance of the veteran's city, with three opponents.
constexpr int LANTERN_STREET = 800016;

class InstancesJourney : public Journey {
protected:
    static std::string nameOf(int copyId) { return g_copyConfig->story.at(copyId).Name; }

    void openList() {
        waitUntil([] { return FigureMap::current()->ownAvatar() != nullptr; });
        transPointCallback();
        settle();
    }

    void openHangUp() {
        openList();
        tap(text("battle.label.hangUp").nth(0));
        waitFor<HangUpLayer>();
    }

    /// Starts two runs and asks to finish them at once; the refusal comes after `goOn`, once the wait gave up.
    void accelerateAndHearTooLate(const std::function<void()>& goOn) {
        openHangUp();
        type(a<EditBox>(), "2");
        tap("common.label.start");
        waitFor("common.label.stop");
        answerAfterThePlayerWentOn<Packet_C2S_HangUpAcc>(
            [this] {
                tap("battle.label.accelerate");
                tap("common.label.yes");
            },
            3, goOn, Packet_S2C_HangUpAccResult{.result = HangUpAcceleration::Refused});
    }

    void watchFight(const std::string& closeWith) {
        tap("battle.label.result");
        tap(closeWith);
        waitUntilGone(a<SingleBattleLayer>());
    }

    void loseFights() {
        server.answer([](sandbox::Session& session, const Packet_C2S_SingleInstanceFight&) {
            const ReportID report = sandbox::recordFight(session.role(), {.won = false});
            session.send(Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Lost, report});
        });
    }

    void logInAgain() {
        const Handle<HangUpLayer> before = waitFor<HangUpLayer>();
        server.dropConnections();
        tap("common.label.connAgain");
        waitUntil([before] { return !before; });
    }

    void expectBooksAgree() {
        expectSamePurse();
        EXPECT_EQ(g_leadHero.stamina_cur, record().stamina_cur);
    }
};

TEST_BOTH_EDITIONS(InstancesJourney, StudiesAStrategyLosesPaysAndClearsAnInstance) {
    enterGameAsVeteran();
    g_autoFightTip = false;
    openList();
    screenshot("instances/list");
    tap(nameOf(LANTERN_STREET));
    waitFor<StoryInstanceLayer>();
    EXPECT_EQ(server.last<Packet_C2S_EnterSingleInstanceNtf>().instance_id, LANTERN_STREET);
    advance(1.5);
    screenshot("instances/story");

    tap("boss.label.fightMethod");
    waitFor<StrategyLayer>();
    screenshot("instances/strategy");
    tap(picture("ui_4_195.png").nth(1));
    watchFight("common.label.conform");
    tap(text("common.label.exit").in(a<StrategyLayer>()));
    s2c_dispatch_all.deliver(Packet_S2C_InstanceNpcGuideResult{});
    EXPECT_FALSE(shows(a<StrategyLayer>())) << "an answer that nothing asked for";

    loseFights();
    for (int loss = 0; loss < 3; ++loss) {
        advance(3);
        tap(a<StoryOpponent>());
        watchFight("common.label.conform");
    }
    const double gold = g_leadHero.golds;

    // Too soon after the last fight: nothing is sent, and least of all the charge. The answer to the fight that was
    // asked for elsewhere is booked, and replays nothing here.
    advance(3);
    requestStoryFight(LANTERN_STREET, g_copyConfig->story.at(LANTERN_STREET).level.npc.at(1).id, false);
    tap(a<StoryOpponent>());
    screenshot("instances/paid");
    {
        // The price and its unit stay on one line of the question.
        const auto& question =
            dynamic_cast<const Label&>(waitFor(containing(commonText("battle.alert.battleFailedTip1"))));
        ASSERT_EQ(question.runs().size(), 3U);
        const std::size_t start = toCodePoints(question.runs().at(0).text).size();
        const std::size_t end = start + toCodePoints(question.runs().at(1).text).size() - 1;
        EXPECT_EQ(question.characterPosition(start).y, question.characterPosition(end).y) << question.runs().at(1).text;
    }
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_SingleInstancePKCostNtf>(), 0);
    EXPECT_FALSE(shows(a<SingleBattleLayer>()));
    server.restore<Packet_C2S_SingleInstanceFight>();

    tap(picture("ui_15_1.png"));
    advance(3);
    tap(a<StoryOpponent>());
    for (int opponent = 1; opponent <= 3; ++opponent) {
        waitFor("common.label.yes");
        advance(3);
        tap("common.label.yes");
        tap("battle.label.result");
        waitUntilGone(a<SingleBattleLayer>());
    }
    waitFor<InstancePassPopup>();
    advance(1);
    screenshot("instances/passed");
    tap("battle.label.leaveInstance");
    waitFor<SceneLayer>();
    EXPECT_EQ(g_leadHero.golds, gold - 3 * 20);
    EXPECT_EQ(server.count<Packet_C2S_LeaveSingleInstanceNtf>(), 1);
    expectBooksAgree();
}

// A fight on the second opponent goes unanswered and the player leaves; on his next visit its answer comes while he
// waits for a fight on the first: it is booked, and replays nothing there.
TEST_F(InstancesJourney, AFightOfTheLastVisitIsNotReplayedOnTheNext) {
    enterGameAsVeteran();
    g_autoFightTip = false;
    openList();
    tap(nameOf(LANTERN_STREET));
    waitFor<StoryInstanceLayer>();
    advance(1.5);
    tap(a<StoryOpponent>());
    watchFight("common.label.conform");
    advance(3);
    server.ignore<Packet_C2S_SingleInstanceFight>();
    tap(a<StoryOpponent>());
    advance(REPLY_TIMEOUT + 1);
    tap(picture("ui_7_55_1.png"));
    tap("common.label.ok");
    waitFor<SceneLayer>();

    openList();
    tap(nameOf(LANTERN_STREET));
    waitFor<StoryInstanceLayer>();
    advance(3);
    tap(a<StoryOpponent>());
    advance(3);
    ASSERT_EQ(server.count<Packet_C2S_SingleInstanceFight>(), 3);
    const ReportID old = sandbox::recordFight(server.player(), {.won = false});
    s2c_dispatch_all.deliver(Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Lost, old});
    advance(1);
    EXPECT_FALSE(shows(a<SingleBattleLayer>())) << "the answer was for another opponent";
    EXPECT_TRUE(ProgressHUD::isOpen()) << "this visit's fight is still awaited";
    server.restore<Packet_C2S_SingleInstanceFight>();
}

TEST_F(InstancesJourney, TheFirstTaskLeadsThroughItsInstance) {
    server.player().state<sandbox::StoryPlace>().task_status = TaskStatus::Running;
    record().guid_step = 202;
    enterGame();
    g_autoFightTip = false;
    openList();
    screenshot("instances/locked");
    EXPECT_EQ(waitFor(text(nameOf(BAMBOO_GROVE)).in(a<StoryListLayer>())).width(), 65) << "names wrap at 65";
    tap(nameOf(BAMBOO_GROVE + 1));
    tap(text("battle.label.hangUp").nth(0));
    // A drag that ends on the tile is no tap on it.
    drag(text(nameOf(BAMBOO_GROVE)).in(a<StoryListLayer>()), {30, 0});
    advance(1);
    EXPECT_TRUE(shows(a<StoryListLayer>()));
    tap(text(nameOf(BAMBOO_GROVE)).in(a<StoryListLayer>()));

    waitFor<StoryInstanceLayer>();
    advance(1.5);
    EXPECT_TRUE(shows(a<GuideBubble>()));
    screenshot("instances/guide");

    // A touch on the ground calls the approach off.
    tap(a<StoryOpponent>());
    tapAt({120, 70});
    advance(3);
    EXPECT_EQ(server.count<Packet_C2S_SingleInstanceFight>(), 0);

    const double silver = g_leadHero.money;
    const int drop = sandbox::dropsOf(BAMBOO_GROVE).back().id;
    const std::string dropName = g_items.at(drop).itemName;
    const int dropsHeld = getCurrentItemCount(drop);
    tap(a<StoryOpponent>());
    waitFor<SingleBattleLayer>();
    EXPECT_NE(g_leadHero.guid_step, 202);
    waitFor("common.label.conform", 60);
    EXPECT_FALSE(tipped(dropName)) << "the drop waits for the fight that wins it to be played";
    // Each panel announces what it pays, and the two add up to what the server booked.
    const double forTheFight = g_leadHero.money - silver;
    EXPECT_GT(forTheFight, 0);
    EXPECT_TRUE(shows(containing(fmt::format("* {}", formatWhole(forTheFight)))));
    tap("common.label.conform");
    waitFor<InstancePassPopup>();
    EXPECT_TRUE(shows(containing(fmt::format("* {}", formatWhole(g_leadHero.money - silver - forTheFight)))));
    advance(1);
    EXPECT_TRUE(shows(text(dropName).in(a<InstancePassPopup>())));
    EXPECT_FALSE(tipped(dropName));
    tap("battle.label.leaveInstance");
    waitFor<SceneLayer>();
    EXPECT_TRUE(tipped(dropName)) << "it reaches the bag as the instance is left";
    EXPECT_EQ(getCurrentItemCount(drop), dropsHeld + 1);
    expectBooksAgree();
    EXPECT_TRUE(completedInstance.contains(BAMBOO_GROVE));
    EXPECT_EQ(currentTask.task_step, TASK_STEP_HAND_IN);
}

// The instance that the quest targets opens only while the quest's fight is running: before it is accepted and once
// it waits to be handed in, that instance is locked like any other not cleared.
TEST_F(InstancesJourney, TheQuestsInstanceOpensOnlyWhileItsFightRuns) {
    server.player().state<sandbox::StoryPlace>().task_status = TaskStatus::Running;
    record().guid_step = 202;
    enterGame();
    g_autoFightTip = false;
    settle();
    ASSERT_EQ(currentTask.task_step, TASK_STEP_RUNNING);
    for (const int step : {TASK_STEP_ACCEPT, TASK_STEP_HAND_IN}) {
        currentTask.task_step = step;
        openList();
        tap(text(nameOf(BAMBOO_GROVE)).in(a<StoryListLayer>()));
        advance(1);
        EXPECT_TRUE(shows(a<StoryListLayer>())) << step;
        tapClose(a<StoryListLayer>());
    }
    currentTask.task_step = TASK_STEP_RUNNING;
    openList();
    tap(text(nameOf(BAMBOO_GROVE)).in(a<StoryListLayer>()));
    waitFor<StoryInstanceLayer>();
}

TEST_F(InstancesJourney, StaminaRunsOutHalfwayAndTheWayBackAsks) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().stamina_cur = 1;
    record().free_stamina = 0;
    enterGame();
    openHangUp();
    EXPECT_TRUE(shows("battle.label.staminaTip"));
    tap("common.label.start");
    EXPECT_TRUE(tipped("battle.label.needStamina1"));
    EXPECT_EQ(server.count<Packet_C2S_ReqHangUp>(), 0);
    tap("common.label.exit");

    openList();
    tap(nameOf(LANTERN_STREET));
    waitFor("battle.alert.lowerStamina");
    tap("common.label.yes");
    tap("battle.label.result");
    waitFor("battle.label.needStamina2");
    tap(picture("ui_7_55_1.png"));
    EXPECT_TRUE(shows("battle.alert.leaveStoryIns"));
    tap("common.label.ok");
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_SingleInstanceFight>(), 1);
}

// With auto fight on, the hero walks up to each opponent as it lands and fights it, and each won result closes by
// itself; the scene stops at the cleared gate's reward.
TEST_F(InstancesJourney, AutoFightClearsTheInstanceWithoutATap) {
    enterGameAsVeteran();
    g_autoFightTip = true;
    openList();
    tap(nameOf(LANTERN_STREET));
    waitFor<StoryInstanceLayer>();
    EXPECT_TRUE(dynamic_cast<Button&>(*a<CheckBox>().find()).isSelected());
    const std::size_t opponents = g_copyConfig->story.at(LANTERN_STREET).level.npc.size();
    for (std::size_t fought = 1; fought <= opponents; ++fought) {
        waitUntil([this, fought] { return server.count<Packet_C2S_SingleInstanceFight>() == static_cast<int>(fought); },
                  60);
        waitFor<SingleBattleLayer>(60);
        waitUntilGone(a<SingleBattleLayer>(), 90);
    }
    waitFor<InstancePassPopup>(30);
    EXPECT_EQ(server.count<Packet_C2S_SingleInstanceFight>(), static_cast<int>(opponents));
    EXPECT_EQ(server.count<Packet_C2S_SingleInstancePKCostNtf>(), 0);
}

// Stamina for fewer fights than the instance holds: a no keeps the player where he was, a yes takes him in; with the
// first opponent still standing, the way back asks nothing.
TEST_F(InstancesJourney, TooLittleStaminaAsksAndTheFirstOpponentLetsThePlayerGoFreely) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().stamina_cur = 2;
    record().free_stamina = 0;
    enterGame();
    g_autoFightTip = false;
    openList();
    tap(nameOf(LANTERN_STREET));
    tap("common.label.no");
    advance(1);
    EXPECT_FALSE(shows(a<StoryInstanceLayer>()));
    EXPECT_TRUE(shows(a<SceneLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_EnterSingleInstanceNtf>(), 0);

    openList();
    tap(nameOf(LANTERN_STREET));
    tap("common.label.yes");
    waitFor<StoryInstanceLayer>();
    advance(1.5);
    tap(picture("ui_7_55_1.png"));
    EXPECT_FALSE(shows("battle.alert.leaveStoryIns"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_LeaveSingleInstanceNtf>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_SingleInstanceFight>(), 0);
}

TEST_BOTH_EDITIONS(InstancesJourney, HangsUpReconnectsAndAccelerates) {
    enterGameAsVeteran();
    openHangUp();
    tap(picture("instance_choose_1.png"));
    screenshot("instances/hangup-choose");
    tap(nameOf(LANTERN_STREET + 1));
    type(a<EditBox>(), "9999");
    EXPECT_EQ(waitFor<EditBox>().text(), std::to_string((g_leadHero.stamina_cur + g_leadHero.free_stamina) / 3));
    type(a<EditBox>(), "8");
    EXPECT_TRUE(shows("00:00:40"));
    tap("common.label.start");
    EXPECT_EQ(server.last<Packet_C2S_ReqHangUp>().instance_id, LANTERN_STREET + 1);
    advance(11);
    expectBooksAgree();
    tap("common.label.exit");
    tap("common.label.no");

    // A series that is cut off must not upset the one of the next login, whose runs are not credited again.
    push(Packet_S2C_HangUpDataNtf{.header = {.is_end = 0}});
    logInAgain();
    waitFor("common.label.stop");
    settle();
    EXPECT_EQ(countOf(containing(joinWords({commonText("battle.label.instanceReward"), ":"}))), 2);
    expectBooksAgree();
    advance(5.5);
    screenshot("instances/hangup");

    const double gold = g_leadHero.golds;
    tap("battle.label.accelerate");
    screenshot("instances/hangup-accelerate");
    tap("common.label.yes");
    EXPECT_TRUE(shows("battle.label.hangUpEnd"));
    EXPECT_EQ(g_leadHero.golds, gold - 5 * 2);
    EXPECT_EQ(server.count<Packet_C2S_StopHangUp>(), 1);
    expectBooksAgree();

    tap("common.label.start");
    waitFor("common.label.stop");
    waitFor("common.label.start");
    EXPECT_EQ(server.count<Packet_C2S_StopHangUp>(), 2);
    expectBooksAgree();
}

// The expected time counts down by itself, and the hang-up ends a second after it has shown 0.
TEST_F(InstancesJourney, AHangUpCountsItsTimeDownAndEndsASecondAfterItShowsZero) {
    enterGameAsVeteran();
    openHangUp();
    type(a<EditBox>(), "1");
    EXPECT_TRUE(shows("00:00:05"));
    tap("common.label.start");
    waitFor("common.label.stop");
    advance(2);
    EXPECT_TRUE(shows("00:00:03"));
    waitUntil([this] { return shows("00:00:00"); });
    EXPECT_TRUE(shows("common.label.stop"));
    advance(1);
    EXPECT_TRUE(shows("battle.label.hangUpEnd"));
    EXPECT_TRUE(shows("common.label.start"));
    EXPECT_EQ(server.count<Packet_C2S_StopHangUp>(), 1);
}

TEST_F(InstancesJourney, AHangUpThatCannotGoOnIsStoppedOnce) {
    enterGameAsVeteran();
    push(Packet_S2C_HangUpLoginNtf{{.instance_id = BAMBOO_GROVE, .hang_count = 2, .rest_time = 5}});
    for (int scene = 0; scene < 2; ++scene) HangUpLayer::checkIsHaveLastHangUp(runningScene());
    settle();
    EXPECT_FALSE(shows(a<HangUpLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_StopHangUp>(), 1);

    push(Packet_S2C_HangUpLoginNtf{{.instance_id = LANTERN_STREET, .hang_count = 2, .money = 4321}});
    HangUpLayer::checkIsHaveLastHangUp(runningScene());
    settle();
    EXPECT_TRUE(shows("4321"));
    EXPECT_TRUE(shows("common.label.start"));
    EXPECT_EQ(server.count<Packet_C2S_StopHangUp>(), 2);
}

// The server refuses an acceleration that finds no hang-up: one asked again after a time-out, or one answered after
// the player stopped. That refusal leaves the stopped screen ready for the next start.
TEST_F(InstancesJourney, AnAccelerationAnsweredAfterTheStopLeavesTheScreenReady) {
    enterGameAsVeteran();
    accelerateAndHearTooLate([this] { tap("common.label.stop"); });
    EXPECT_TRUE(shows("battle.label.hangUpEnd"));
    EXPECT_FALSE(tipped("battle.label.needStamina1"));
    tap("common.label.start");
    waitFor("common.label.stop");
    EXPECT_EQ(server.count<Packet_C2S_ReqHangUp>(), 2);
}

// The player stays on the running screen after the acceleration's wait gave up: its late refusal tells nothing and
// the hang-up goes on.
TEST_F(InstancesJourney, AnAccelerationRefusedAfterTheWaitGaveUpLeavesTheHangUpRunning) {
    enterGameAsVeteran();
    accelerateAndHearTooLate([] {});
    EXPECT_FALSE(tipped("battle.label.needStamina1"));
    EXPECT_TRUE(shows("common.label.stop"));
    EXPECT_EQ(server.count<Packet_C2S_StopHangUp>(), 0);
}

// The rows of finished runs number on across notices, and the list scrolls from the fifth. The price of finishing at
// once follows the runs still to come up to the yes, and the question is skipped only after a tick and a yes.
TEST_F(InstancesJourney, TheRunsNumberOnAndTheQuestionToFinishFollowsItsTickBox) {
    enterGameAsVeteran();
    openHangUp();
    server.ignore<Packet_C2S_HangUpAcc>();
    type(a<EditBox>(), "3");
    tap("common.label.start");
    waitFor("common.label.stop");
    const auto& runs = waitFor<HangUpRunList>();
    const auto title = [](int number) {
        return joinWords(
            {commonText("battle.label.hangUpRewardTitle0"), number, commonText("battle.label.hangUpRewardTitle1")});
    };
    push(Packet_S2C_HangUpDataNtf{.reward = std::vector<HangUpRewardRound>(4, {.money = 1, .exp = 1})});
    EXPECT_TRUE(shows(title(4)));
    EXPECT_EQ(runs.content().height(), HangUpRunList::SIZE.height) << "four rows fit the view";
    push(Packet_S2C_HangUpDataNtf{.reward = {{.money = 1, .exp = 1}}});
    EXPECT_TRUE(shows(title(5)));
    EXPECT_EQ(runs.content().height(), 5 * 47 + 2);

    // Three runs to come at 2 gold each; one ends while the question stands, and the 5 gold held pay for the two left.
    g_leadHero.golds = 5;
    tap("battle.label.accelerate");
    EXPECT_TRUE(shows(containing(goldAmount(6))));
    push(Packet_S2C_HangUpNtf{.rest_time = 10, .money = 5, .exp = 5, .stamina = 3});
    tap("common.label.yes");
    EXPECT_FALSE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_C2S_HangUpAcc>(), 1);
    waitWhileBusy();

    // A tick then a no asks again; a tick then a yes asks no more.
    tap("battle.label.accelerate");
    tap("common.alert.notip");
    tap("common.label.no");
    tap("battle.label.accelerate");
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_HangUpAcc>(), 2);
    waitWhileBusy();
    tap("battle.label.accelerate");
    EXPECT_FALSE(shows("common.alert.notip"));
    EXPECT_EQ(server.count<Packet_C2S_HangUpAcc>(), 3);
    waitWhileBusy();

    // Closing while it runs asks, and a no leaves it running.
    tap("common.label.exit");
    tap("common.label.no");
    EXPECT_TRUE(shows("common.label.stop"));
    EXPECT_EQ(server.count<Packet_C2S_StopHangUp>(), 0);
}

TEST_F(InstancesJourney, AnInstanceWithoutOpponentsAffordsNoRuns) {
    enterGameAsVeteran();
    const StoryCopyConfig empty;
    openScreen<HangUpLayer>(empty);
    tap("common.label.max");
    type(a<EditBox>(), "7");
    EXPECT_EQ(waitFor<EditBox>().text(), "1");
    tap("common.label.exit");
}

// A shortcut to the story instances of the city the hero stands in opens the list there and then, and starts a way of
// its own: the quest walk that ran before is forgotten, and nothing is walked to.
TEST_F(InstancesJourney, TheListOpenedInTheQuestsCityForgetsTheQuestWalk) {
    enterGameAsVeteran();
    settle();
    for (const auto& [chapterId, chapter] : g_tasksConfig) {
        for (const auto& [taskId, task] : chapter.tasks) {
            if (task.target.type == TaskTargetType::StoryFight && task.target.trackmapid == LANTERN_STREET)
                std::tie(currentTask.chapter_id, currentTask.task_id) = std::tuple(chapterId, taskId);
        }
    }
    ASSERT_EQ(findMainTaskCityID(), g_leadHero.map_id);
    g_autoFindWayInfo.isAutoFindTask = true;
    goTo(Destination::StoryInstances);
    waitFor<StoryListLayer>();
    EXPECT_FALSE(g_autoFindWayInfo.isAutoFindTask);
    EXPECT_FALSE(g_autoFindWayInfo.isAutoFindCity);
    EXPECT_FALSE(g_autoFindWayInfo.isOpenInstanceList);
    EXPECT_EQ(g_autoFindWayInfo.desCityID, g_leadHero.map_id);
    EXPECT_EQ(server.count<Packet_C2S_MoveMap>(), 0);
}

}  // namespace
}  // namespace ink::test
