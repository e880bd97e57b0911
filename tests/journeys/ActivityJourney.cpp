#include <algorithm>

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/taskBoards.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_payment_activity.h"
#include "game/protocol/protocol_s2c_activeness.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/screens/activity/ActivenessLayer.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/AssistantLayer.h"
#include "game/screens/activity/DailyActivityLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/activity/ShakeLayer.h"
#include "game/screens/boards/DailyTaskLayer.h"
#include "game/screens/city/MainCityLayer.h"
#include "game/screens/instances/StoryListLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/state/Activeness.h"
#include "game/state/ActivityStatus.h"
#include "game/state/ChatBus.h"
#include "game/state/Constants.h"
#include "game/state/EventStore.h"
#include "game/state/Progress.h"
#include "game/state/RechargeStore.h"
#include "game/state/RewardPackStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ShakeStore.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_activeness.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ButtonHub.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/base/Files.h"
#include "platform/engine/Label.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

class ActivityJourney : public Journey {
protected:
    void openDailyEvents() { tap(picture("UI/004.png").in(a<ActivitiesLayer>())); }

    bool hasRing(const Target& word) { return waitFor(word).parent()->findChild<AttentionRing>() != nullptr; }

    const Label& tabName(const char* key) {
        return dynamic_cast<const Label&>(waitFor(text(commonText(key)).in(a<TabButton>())));
    }
};

constexpr Color CHOSEN_TAB{255, 202, 28};
constexpr Color OTHER_TAB{255, 255, 162};

TEST_BOTH_EDITIONS(ActivityJourney, PassesAThresholdOpensTheChestAndTakesAdvice) {
    enterGameAsVeteran();
    EXPECT_EQ(activenessInfo.score, 70);
    Activeness::finishTask(Deed::StoryInstance);
    settle();
    Activeness::finishTask(Deed::StoryInstance);
    settle();
    EXPECT_EQ(server.count<Packet_c2s_ActivenessTaskFinished>(), 2) << "the login and the tenth fight";

    openDailyEvents();
    EXPECT_TRUE(hasRing(picture("UI/470_1.png")));
    tap(picture("UI/470_1.png"));
    EXPECT_TRUE(shows("80/305"));
    EXPECT_TRUE(shows(picture("UI/ui_5_1_1.png").in(a<ActivenessLayer>())));
    // The tabs stand 70 apart, the chosen one named in gold and the others in pale yellow.
    EXPECT_EQ(tabName("daily.label.reward").color(), CHOSEN_TAB);
    EXPECT_EQ(tabName("daily.label.assistant").color(), OTHER_TAB);
    // The list's heads and filters are ordinary texts, in pale yellow too.
    for (const std::string& name : {commonText("activeness.label.title1"), g_activeness->type.at(1).name}) {
        EXPECT_EQ(dynamic_cast<const Label&>(waitFor(text(name).in(a<ActivenessLayer>()))).color(), OTHER_TAB) << name;
    }
    EXPECT_NEAR(tabName("daily.label.assistant").screenBounds().center().x -
                    tabName("daily.label.reward").screenBounds().center().x,
                2 * 70, 0.01);
    // The points explain themselves from a blank area of 30 by 20 between their caption and their figures.
    const Rect points = waitFor("80/305").screenBounds();
    const Target listTop = picture("UI/ui_4_113_1.png").in(a<ActivenessLayer>());
    EXPECT_TRUE(shows(listTop)) << "until the first touch";
    tapAt({points.center().x + 20, points.top() + 2});
    EXPECT_FALSE(shows("BRISK_5"));
    EXPECT_FALSE(shows(listTop));
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(a<ActivenessLayer>())));
    tapAt({points.center().x, points.top() + 2});
    EXPECT_TRUE(shows("BRISK_5"));
    tap(picture("UI/ui_4_292_1.png"));
    EXPECT_TRUE(shows("BRISK_2"));
    {
        // The last chest gives no prestige: its line stays, empty, between the money and the items.
        const auto line = [this](const std::string& text) { return waitFor(containing(text)).screenBounds(); };
        const Rect money = line(fmt::format("{}*100000", commonText("common.label.money")));
        const double firstItemTop =
            std::max(line(g_items.at(400144).itemName).top(), line(g_items.at(400720).itemName).top());
        EXPECT_NEAR(money.y - firstItemTop, money.height, 0.5);
        EXPECT_FALSE(shows(containing(commonText("common.label.prestige"))));
    }
    screenshot("activity/activeness");

    const double money = g_leadHero.money;
    tap(picture("UI/ui_4_288_1.png"));
    EXPECT_EQ(server.count<Packet_c2s_ActivenessGetReward>(), 0) << "the chest opens first";
    waitFor("dailytask.label.got");
    tap(picture("UI/473.png"));
    EXPECT_EQ(server.count<Packet_c2s_ActivenessGetReward>(), 2);
    EXPECT_EQ(g_leadHero.money, money + 70000);
    EXPECT_FALSE(isButtonMarked(BTN_ACTIVENESS));
    advance(4);

    tap("daily.label.assistant");
    EXPECT_EQ(tabName("daily.label.assistant").color(), CHOSEN_TAB);
    EXPECT_EQ(tabName("daily.label.reward").color(), OTHER_TAB);
    // Both arrows show until the next touch anywhere, which leaves none beside a list of two.
    const Target up = picture("UI/ui_4_113_1.png").in(a<AssistantLayer>());
    const Target down = picture("UI/ui_4_113_3.png").in(a<AssistantLayer>());
    const auto touchTheFigure = [this] { tapAt(waitFor(picture("UI/614.png")).screenBounds().center()); };
    EXPECT_TRUE(shows(up));
    EXPECT_TRUE(shows(down));
    touchTheFigure();
    EXPECT_FALSE(shows(up));
    EXPECT_FALSE(shows(down));
    // Four of the eight rows show at the top: only the arrow under the list tells of more, from the choosing tap on.
    tap("daily.label.WannaPowerful");
    EXPECT_FALSE(shows(up));
    EXPECT_TRUE(shows(down));
    touchTheFigure();
    screenshot("activity/assistant");
    EXPECT_EQ(waitFor(down).size(), (Size{12.5, 6}));
    EXPECT_FALSE(shows(up));
    tap("daily.label.WannaLevelUp");
    EXPECT_FALSE(shows(down));
    tap("daily.label.WannaPowerful");
    tap("daily.label.WannaWealthy");
    screenshot("activity/assistant-wealth");
    EXPECT_EQ(waitFor(picture("UI/615_1.png").in(a<AssistantLayer>())).size(), (Size{44.5, 12}));
    updateBtnAction(BTN_ESCAPEKILL, true);
    // The veteran's mine battle runs; a notice that announces the next one takes its mark away.
    push(Packet_S2C_MineBattle_StateNtf{{MINEBATTLE_STATE_READY, 0, 60}});
    drag(picture("UI/613_1.png").nth(1), {0, 80});
    advance(1);
    tap(picture("UI/613_1.png").nth(3));

    EXPECT_TRUE(shows(containing(commonText("daily.label.activityTimeContent_1"))));
    // Only the mine battle's mark rings the calendar's buttons, all five at once, and only as the tab is built.
    EXPECT_FALSE(hasRing(picture("UI/051.png")));
    EXPECT_FALSE(hasRing(picture("UI/506_1.png")));
    updateBtnAction(BTN_MINBATTLE, true);
    settle();
    EXPECT_FALSE(hasRing(picture("UI/506_1.png")));
    screenshot("activity/calendar");
    tap(picture("UI/657_1.png"));
    drag(picture("UI/664_3.png"), {0, 120});
    advance(1);
    screenshot("activity/calendar-rewards");
    EXPECT_EQ(waitFor(picture("UI/612.png")).size(), (Size{55, 15}));
    tap(a<TooltipItemButton>());
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    // The board fills the tab once the login's announcements have come, if only an empty list of them.
    g_noticesReceived = true;
    tap("daily.label.announcement");
    EXPECT_TRUE(shows(picture("UI/484.png")));
    tap("daily.label.activity");
    for (const char* name : {"UI/506_1.png", "UI/051.png", "UI/052.png", "UI/657_1.png", "UI/057.png"})
        EXPECT_TRUE(hasRing(picture(name))) << name;
    screenshot("activity/calendar-rings");
    updateBtnAction(BTN_MINBATTLE, false);
    // Both of the detail's arrows show as it is built; the next touch, with the detail at its top, hides the upper.
    const Target detailUp = picture("UI/ui_4_113_1.png").in(a<DailyActivityLayer>());
    EXPECT_TRUE(shows(detailUp));
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(a<DailyActivityLayer>())));
    tap(containing(commonText("daily.label.activityRule")).in(a<DailyActivityLayer>()));
    EXPECT_FALSE(shows(detailUp));
    // Each touch writes the chosen event and its detail's scroll to the log.
    EXPECT_THAT(readFile(dataFolder() / "inkblade.log").value(),
                testing::ContainsRegex("activity calendar: event 1, offset y -[0-9.]+, lowest y -[0-9.]+"));
    // The tap that chooses another event is a touch, which the new detail's arrows follow at once.
    tap(picture("UI/051.png"));
    EXPECT_FALSE(shows(detailUp)) << "the new detail opens at its top";
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(a<DailyActivityLayer>())));
    screenshot("activity/calendar-chosen");

    server.forgetReceived();
    tap("daily.label.reward");
    tap(text(g_activeness->type.at(3).name).in(a<ActivenessLayer>()));
    // The group is chosen by a touch, which its list's arrows follow at once: it opens at its top, with more below.
    EXPECT_FALSE(shows(listTop));
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(a<ActivenessLayer>())));
    tap(picture("UI/617_1.png").near(g_activeness->task.at(17).name));
    EXPECT_FALSE(findOpen<ActivenessLayer>());
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), 1) << "the walk to the task giver";
}

// Every reward of every event is an item of the world: each but the money opens its tooltip at quality 1.
TEST_F(ActivityJourney, EachRewardOfTheCalendarOpensItsItemsTooltip) {
    enterGameAsVeteran();
    ActivenessLayer::open(ActivenessLayer::Tab::Activity);
    const std::pair<const char*, std::vector<int>> events[]{
        {"UI/506_1.png", {400828, 400996, 400827}},
        {"UI/051.png", {400241, 400220}},
        {"UI/052.png", {400241, 400677}},
        {"UI/657_1.png", {401009, 401010, 401011}},
        {"UI/057.png", {}},
    };
    for (const auto& [button, items] : events) {
        tap(picture(button).in(a<DailyActivityLayer>()));
        // The money's icon is the last, and the only one without a tooltip.
        EXPECT_EQ(countOf(a<ItemIcon>().in(a<DailyActivityLayer>())), std::ssize(items) + 1) << button;
        ASSERT_EQ(countOf(a<TooltipItemButton>().in(a<DailyActivityLayer>())), std::ssize(items)) << button;
        for (const int item : items) {
            ASSERT_NE(g_items.find(item), nullptr) << item;
            drag(containing(commonText("daily.label.activityRule")).in(a<DailyActivityLayer>()), {0, 200});
            advance(1);
            tap(picture(g_items.at(item).iconPath()).in(a<DailyActivityLayer>()));
            EXPECT_TRUE(shows(a<ItemsInformationLayer>())) << item;
            closeScreen<ItemsInformationLayer>();
        }
    }
}

TEST_BOTH_EDITIONS(ActivityJourney, TheAssistantWalksToTheCityOfTheQuestsLatestInstance) {
    enterGameAsVeteran();
    openDailyEvents();
    tap(picture("UI/470_1.png"));
    tap("daily.label.assistant");
    tap("daily.label.WannaLevelUp");
    // At task 0 of a chapter the player has the chapter's last task ahead, whose fight lies in the second city.
    currentTask.chapter_id = 3;
    currentTask.task_id = 0;
    server.forgetReceived();
    tap(picture("UI/613_1.png").nth(0));
    waitUntil([&] { return server.count<Packet_C2S_MoveMap>() > 0; });
    EXPECT_EQ(server.last<Packet_C2S_MoveMap>().mapid, 700002);
    waitFor<StoryListLayer>();
    screenshot("activity/assistant-story-instances");
}

// In the city of the quest's instance the list opens at once, and the window closes only after it.
TEST_F(ActivityJourney, TheAssistantOpensTheStoryListBeforeItClosesTheWindow) {
    enterGameAsVeteran();
    ActivenessLayer::open(ActivenessLayer::Tab::Assistant);
    currentTask.chapter_id = 3;
    currentTask.task_id = 0;
    g_leadHero.map_id = 700002;
    std::optional<bool> listOpenAtClose;
    const Owner watcher;
    ActivenessLayer::closed.connect(watcher, [&] {
        if (!listOpenAtClose) listOpenAtClose = findOpen<StoryListLayer>() != nullptr;
    });
    server.forgetReceived();
    tap(picture("UI/613_1.png").nth(0).in(a<AssistantLayer>()));
    waitFor<StoryListLayer>();
    EXPECT_FALSE(findOpen<ActivenessLayer>());
    EXPECT_EQ(server.count<Packet_C2S_MoveMap>(), 0) << "no walk: the hero stands in the city";
    EXPECT_EQ(listOpenAtClose, true);
}

// A day's state that counts a task beyond its maximum shows it at its maximum, behind the tasks still open.
TEST_F(ActivityJourney, ACountBeyondTheMaximumShowsTheMaximumAndGoesBehind) {
    enterGameAsVeteran();
    Packet_s2c_ActivenessQueryInfo day;
    day.score = activenessInfo.score;
    day.tasks = {{.id = 1, .times = 12}, {.id = 2, .times = 0}, {.id = 3, .times = 0}, {.id = 4, .times = 0}};
    push(day);
    settle();
    EXPECT_EQ(Activeness::timesDone(1), 10);
    EXPECT_THAT(activenessTasksOfTab(1, Activeness::timesDone), testing::ElementsAre(2, 3, 4, 1));

    openDailyEvents();
    tap(picture("UI/470_1.png"));
    tap(text(g_activeness->type.at(1).name).in(a<ActivenessLayer>()));
    EXPECT_TRUE(shows("10/10"));
    EXPECT_FALSE(shows("12/10"));
}

TEST_BOTH_EDITIONS(ActivityJourney, CountdownsStillTickAfterAChangeOfScene) {
    enterGameAsVeteran();
    advance(2);  // the login's last replies, such as the login days' status, mark buttons of their own
    g_btn_action.clear();
    g_leadHero.recharge_status = 0;
    g_escapeKill = {ESCAPE_KILL_READY, Countdown::startingNow(100)};
    awaitOnlineReward(1, 20);
    MainCityLayer::loadMainCity();
    advance(5);
    EXPECT_FALSE(hasRing(picture("UI/003.png")));
    advance(17);
    EXPECT_TRUE(hasRing(picture("UI/003.png")));
    screenshot("activity/bar");
    EXPECT_EQ(findOpen<ActivitiesLayer>()->tag(), ACTIVITY_MENU_LAYER) << "the bar carries its screen tag";

    g_leadHero.recharge_status = 1;
    findOpen<ActivitiesLayer>()->updateRechargeBtn();
    EXPECT_TRUE(hasRing(picture("UI/430_1.png")));
    EXPECT_FALSE(shows(picture("UI/062.png")));
    // The gift only moves on: a status of the first stage leaves the button be, and once both are paid the bar gains
    // none but the second stage's.
    const auto recharged = [](int status) {
        g_leadHero.recharge_status = status;
        findOpen<ActivitiesLayer>()->updateRechargeBtn();
    };
    recharged(0);
    EXPECT_TRUE(shows(picture("UI/430_1.png")));
    recharged(2);
    EXPECT_FALSE(shows(picture("UI/430_1.png")));
    recharged(0);
    EXPECT_FALSE(shows(picture("UI/062.png")));
    recharged(1);
    EXPECT_TRUE(hasRing(picture("UI/430_1.png")));

    push(Packet_s2c_Activity_Status{ACTIVITY_HUNTBIRD, 60});
    openDailyEvents();
    EXPECT_EQ(findOpen<DailyLayer>()->tag(), DAILY_LAYER_TAG) << "the menu carries its screen tag";
    EXPECT_TRUE(hasRing(picture("UI/588.png")));
    const std::string before = waitFor(containing("00:01:")).shownText();
    advance(3);
    EXPECT_LT(waitFor(containing("00:01:")).shownText(), before);
    // The countdown's figures stand in red under their own button, clear of the button of the next row.
    const auto& countdown = dynamic_cast<const Label&>(waitFor(containing("00:01:")));
    const Rect escapeButton = waitFor(picture("UI/051.png")).parent()->screenBounds();
    const Rect figures = countdown.toScreenTransform()(countdown.letterArea());
    EXPECT_EQ(countdown.color(), Color::RED);
    EXPECT_EQ(countdown.layout().fontSize, 12);
    EXPECT_LE(figures.top(), escapeButton.y);
    EXPECT_GE(figures.y, escapeButton.top() - ButtonHub::PITCH.height);
    EXPECT_NEAR(countdown.screenBounds().center().x, escapeButton.center().x, 0.01);

    EXPECT_FALSE(shows(picture("UI/057.png")));
    g_wrestWarInfo = WrestWarInfo{{WAR_APPLYING, Countdown::startingNow(3600)}};
    g_treasureWarInfo = TreasureWarInfo{{WAR_APPLYING, Countdown::startingNow(3600)}};
    updateBtnAction(BTN_TREASUREWAR, true);
    EXPECT_TRUE(hasRing(picture("UI/057.png")));
    advance(1);
    EXPECT_THAT(allLayoutFaults(*findOpen<DailyLayer>()), testing::IsEmpty());
    // Four rows scroll in the grid, with no arrows over or under it.
    const auto& grid = dynamic_cast<const ButtonHub&>(waitFor(a<ButtonHub>().in(a<DailyLayer>())));
    EXPECT_GT(grid.content().height(), ButtonHub::VIEW.height + ButtonHub::PITCH.height);
    // As high as its rows, with nothing below the last: the countdowns all stand under the first two rows.
    const auto buttons = std::ranges::count_if(grid.content().children(), [](const Node* child) {
        return dynamic_cast<const WordMenuItem*>(child) != nullptr;
    });
    const auto rows = (buttons + ButtonHub::COLUMNS - 1) / ButtonHub::COLUMNS;
    EXPECT_EQ(grid.content().height(), static_cast<double>(rows) * ButtonHub::PITCH.height);
    for (const char* arrow : {"UI/ui_4_113_1.png", "UI/ui_4_113_3.png"}) {
        EXPECT_FALSE(shows(picture(arrow).in(a<DailyLayer>()))) << arrow;
    }
    screenshot("activity/daily");
    tap(picture("UI/051.png"));
    EXPECT_FALSE(findOpen<DailyLayer>());
    EXPECT_TRUE(isButtonMarked(BTN_ESCAPEKILL));
}

// Each bar button follows the changes of its own group. A mark stored without a change, as the championship's status
// stores its own, shows at the next change in that group, not at one in the other.
TEST_F(ActivityJourney, EachBarButtonRedrawsOnlyForItsOwnGroup) {
    enterGameAsVeteran();
    advance(2);
    g_btn_action.clear();
    MainCityLayer::loadMainCity();
    advance(1);
    const auto daily = picture("UI/004.png").in(a<ActivitiesLayer>());
    const auto welfare = picture("UI/003.png").in(a<ActivitiesLayer>());
    ASSERT_FALSE(hasRing(daily));
    ASSERT_FALSE(hasRing(welfare));

    g_btn_action.insert(BTN_CHAMPION);
    updateBtnAction(BTN_MAIL, true);
    EXPECT_TRUE(hasRing(welfare));
    EXPECT_FALSE(hasRing(daily)) << "a change of the welfare group leaves the daily button as it was";
    updateBtnAction(BTN_ARENA, false);
    EXPECT_TRUE(hasRing(daily));
    updateBtnAction(BTN_MAIL, false);
    EXPECT_FALSE(hasRing(welfare));
    EXPECT_TRUE(hasRing(daily));
}

// The daily-task giver does nothing while the activeness window is open, whose place his board would take.
// The daily and the welfare hub share their frame, and wear their word pictures as titles alike.
TEST_F(ActivityJourney, TheDailyAndWelfareHubsWearTheirTitlesAlike) {
    enterGameAsVeteran();
    tap(picture("UI/003.png").in(a<ActivitiesLayer>()));
    const Node& welfare = waitFor(picture("UI/003.png").in(a<SignInLayer>()));
    const Rect welfareTitle = welfare.screenBounds();
    const Rect welfareFrame = welfare.parent()->screenBounds();
    findOpen<SignInLayer>()->close();
    openDailyEvents();
    const Node& daily = waitFor(picture("UI/004.png").in(a<DailyLayer>()));
    EXPECT_EQ(daily.screenBounds().size(), welfareTitle.size());
    EXPECT_EQ(welfareFrame.top() - welfareTitle.center().y,
              daily.parent()->screenBounds().top() - daily.screenBounds().center().y);
}

TEST_F(ActivityJourney, TheDailyTaskGiverWaitsForTheActivenessWindowToClose) {
    enterGameAsVeteran();
    ActivenessLayer::open(ActivenessLayer::Tab::Reward);
    goTo(Destination::DailyTaskGiver);
    advance(30);
    EXPECT_TRUE(shows(a<ActivenessLayer>()));
    EXPECT_FALSE(shows(a<DailyTaskLayer>()));

    closeScreen<ActivenessLayer>();
    goTo(Destination::DailyTaskGiver);
    advance(30);
    EXPECT_TRUE(shows(a<DailyTaskLayer>()));
}

// A finger that drags the task list and lifts on a go button only scrolls; a tap on the same button goes.
TEST_F(ActivityJourney, ADragOfTheTaskListEndingOnAGoButtonGoesNowhere) {
    enterGameAsVeteran();
    openDailyEvents();
    tap(picture("UI/470_1.png"));
    const Target go = picture("UI/617_1.png").near(text(g_activeness->task.at(7).name).in(a<ActivenessLayer>()));
    for (const Point by : {Point{0, 20}, Point{0, -20}}) {
        drag(go, by);
        EXPECT_TRUE(shows(a<ActivenessLayer>())) << by.y;
    }
    tap(go);
    EXPECT_FALSE(shows(a<ActivenessLayer>())) << "the drift war's button leaves the window";
}

// From the daily menu the ladder's answer is awaited a short while only.
TEST_F(ActivityJourney, TheBossChallengeWaitsBrieflyForTheLadder) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_BossInfoNtf>();
    openDailyEvents();
    tap(picture("UI/055.png"));
    EXPECT_EQ(server.count<Packet_C2S_EnterBossNtf>(), 1);
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(2.5);
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(1);
    EXPECT_FALSE(ProgressHUD::isOpen());
}

TEST_F(ActivityJourney, OnlyARunningActivityIsFollowedUpAndAWinnersNameForgesNothing) {
    enterGame();
    // A new role's world runs the drop activity of the scenes, whose details are fetched on its report.
    EXPECT_TRUE(activityWasReportedRunning(ACTIVITY_SCENE_DROP));
    EXPECT_FALSE(g_activityReward.items.empty());
    // The sandbox's payment event runs from the start.
    const int askedAtLogin = server.count<Packet_C2S_QueryPaymentActivityInfo>();
    g_btn_action.clear();
    for (const int id : {ACTIVITY_SHAKEREWARD, ACTIVITY_PAYMENT}) push(Packet_s2c_Activity_Status{id, 0});
    push(Packet_s2c_Activity_Status{ACTIVITY_FIGHTRANK, -1});
    EXPECT_EQ(g_shake_status.at(ACTIVITY_FIGHTRANK).left_time, -1);
    EXPECT_EQ(server.count<Packet_C2S_QueryPaymentActivityInfo>(), askedAtLogin);

    g_paymentActivityInfo.reset();
    for (const int id : {ACTIVITY_OPENSERVERRWD, ACTIVITY_GOLDEGG, ACTIVITY_PAYMENT}) {
        push(Packet_s2c_Activity_Status{id, 60});
    }
    EXPECT_THAT(g_btn_action, testing::ElementsAre(BTN_GOLDEGG));
    EXPECT_EQ(server.count<Packet_C2S_QueryPaymentActivityInfo>(), askedAtLogin + 1);
    // The server answers with the event's offers.
    settle();
    ASSERT_TRUE(g_paymentActivityInfo);
    EXPECT_FALSE(g_paymentActivityInfo->rewards.empty());

    // The bird hunt's dot is only marked, for the next build of the bar or the menu, and a report of its end leaves
    // the mark as it was.
    int redraws = 0;
    const Owner listener;
    btnActionChanged.connect(listener, [&redraws](ActivityButton, bool) { ++redraws; });
    push(Packet_s2c_Activity_Status{ACTIVITY_HUNTBIRD, 60});
    EXPECT_TRUE(isButtonMarked(BTN_HUNTBIRD));
    EXPECT_TRUE(activityWasReportedRunning(ACTIVITY_HUNTBIRD));
    push(Packet_s2c_Activity_Status{ACTIVITY_HUNTBIRD, 0});
    EXPECT_TRUE(isButtonMarked(BTN_HUNTBIRD));
    EXPECT_FALSE(activityWasReportedRunning(ACTIVITY_HUNTBIRD));
    EXPECT_EQ(redraws, 0);

    const std::string name = "<a href='event:1'>{1}</a>";
    push(Packet_s2c_ShakeReward_Reward_Ntf{.name = name, .icon_id = 2});
    EXPECT_EQ(g_chatMsg.back().msg.at(0).text, name + "在摇一摇中摇出了“剑”字！");
}

// The shake that runs at login is fetched in the background: its dot lights, its words and rewards are kept, and no
// screen opens. Each report with time left fetches it again; one with none fetches nothing.
TEST_F(ActivityJourney, ARunningShakeIsFetchedInTheBackgroundOnEachReport) {
    enterGame();
    EXPECT_TRUE(activityIsRunning(ACTIVITY_SHAKEREWARD));
    EXPECT_TRUE(isButtonMarked(BTN_SHAKEREWARD));
    EXPECT_TRUE(g_shake_infos);
    EXPECT_FALSE(g_shake_icon.empty());
    EXPECT_FALSE(findOpen<ShakeLayer>());

    const auto asked = [this] {
        return std::pair(server.count<Packet_c2s_ShakeReward_QueryInfo>(),
                         server.count<Packet_c2s_ShakeReward_QueryIconReward>());
    };
    const auto before = asked();
    g_btn_action.clear();
    push(Packet_s2c_Activity_Status{ACTIVITY_SHAKEREWARD, 0});
    EXPECT_EQ(asked(), before);
    EXPECT_FALSE(isButtonMarked(BTN_SHAKEREWARD));
    EXPECT_FALSE(activityIsRunning(ACTIVITY_SHAKEREWARD));

    g_bShowShake = true;
    push(Packet_s2c_Activity_Status{ACTIVITY_SHAKEREWARD, 60});
    EXPECT_FALSE(g_bShowShake);
    EXPECT_TRUE(isButtonMarked(BTN_SHAKEREWARD));
    const std::vector<MessageType> sent = server.receivedTypes();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_THAT(std::vector(sent.end() - 2, sent.end()),
                testing::ElementsAre(C2S_SHAKEREWARD_QUERY_INFOS, C2S_SHAKEREWARD_QUERY_ICON_REWARD));
    settle();
    EXPECT_EQ(asked(), std::pair(before.first + 1, before.second + 1));
    EXPECT_FALSE(findOpen<ShakeLayer>());
    EXPECT_EQ(g_shake_status.at(ACTIVITY_SHAKEREWARD).left_time, 60);
}

}  // namespace
}  // namespace ink::test
