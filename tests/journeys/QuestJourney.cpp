#include <gmock/gmock.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_c2s_task.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/bag/BagPanel.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/LevelUpCelebration.h"
#include "game/screens/city/CityNpc.h"
#include "game/screens/city/MainCityLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/forge/EquipStrengthenLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/guide/NewGuideSelectLayer.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/quests/FuncOpenTipLayer.h"
#include "game/screens/quests/NewTipLayer.h"
#include "game/screens/quests/TaskTipLayer.h"
#include "game/screens/settings/SettingLayer.h"
#include "game/screens/skills/SkillDetailPanel.h"
#include "game/state/AutoFindWay.h"
#include "game/state/HeroStore.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Task.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using ::testing::IsEmpty;

class QuestJourney : public Journey {
protected:
    sandbox::StoryPlace& story() { return server.player().state<sandbox::StoryPlace>(); }

    void enterAt(QuestPosition task, int level, int guideStep) {
        story().moveTo(task);
        record().guid_step = guideStep;
        record().level = server.player().state<sandbox::Roster>().heroes.front().level = level;
        enterGame();
    }

    static Target tracker() { return picture("UI/tracker_name.png"); }

    /// Taps through a talk until it ends or the task moves on.
    void hearOutThisStep() {
        waitFor<NPCTalkDialog>();
        for (int step = currentTask.task_step; findOpen<NPCTalkDialog>() && step == currentTask.task_step;) {
            tapAt(SCREEN_CENTER);
        }
    }

    void claimReward() {
        tap(picture("UI/029.png"));
        waitUntil([] { return currentTask.task_step == TASK_STEP_ACCEPT; });
    }

    /// The first task's fight won, the next login hands the task in and takes its reward.
    void rewardTheFirstTask(int guideStep) {
        enterAt({1, 1}, 1, guideStep);
        story().task_status = TaskStatus::Running;
        sandbox::countStoryWin(server.session(), 800001);
        settle();
        quit();
        enterGame();
        tap(tracker());
        hearOutThisStep();
        claimReward();
    }
};

TEST_BOTH_EDITIONS(QuestJourney, AFinishedTaskOpensAFunctionThatFliesIntoTheMenu) {
    enterAt({1, 6}, 4, 1);
    EXPECT_TRUE(shows(a<GuideBubble>()));
    EXPECT_TRUE(shows(containing("0/1").in(a<TaskTipLayer>())));
    screenshot("quests/tracker");

    // The fight is won in an earlier login.
    story().task_status = TaskStatus::Running;
    sandbox::countStoryWin(server.session(), 800004);
    settle();
    EXPECT_TRUE(shows(containing("1/1").in(a<TaskTipLayer>())));
    quit();
    enterGame();

    tap(tracker());
    hearOutThisStep();
    claimReward();
    EXPECT_EQ(currentTask.position(), (QuestPosition{2, 1, 0}));
    EXPECT_EQ(story().position(), currentTask.position());
    EXPECT_EQ(g_leadHero.money, record().money);
    EXPECT_EQ(g_leadHero.exp_cur, record().exp_cur);

    waitFor<FuncOpenTipLayer>();
    advance(3);
    screenshot("quests/function-opened");
    tap(text("common.label.ok").in(a<FuncOpenTipLayer>()));
    const ExpandMenuLayer& menu = *findOpen<ExpandMenuLayer>();
    EXPECT_FALSE(menu.item(MenuSlot::Strengthen)->isShown());
    waitUntilGone(a<FuncOpenTipLayer>());
    EXPECT_EQ(record().guid_step, g_leadHero.guid_step);
    screenshot("quests/in-the-menu");
    tap(*menu.item(MenuSlot::Strengthen));
    EXPECT_TRUE(shows(text("text.strengthen.label").in(a<BaseLayer>())));
}

// A function of the activity bar flies to the middle of its group's button: the daily events' or the welfare one.
TEST_F(QuestJourney, AnAnnouncedActivityFliesOntoItsGroupsButton) {
    enterGameAsVeteran();
    for (const auto& [announcement, emblem] :
         {std::pair{FunctionAnnouncement{GameFunction::Tower, "Tower", "UI/HD019_1.png", BTN_TOWER}, "UI/HD001_1.png"},
          {FunctionAnnouncement{GameFunction::Rank, "Rank", "UI/HD022_1.png", BTN_RANK}, "UI/HD002_1.png"}}) {
        SCOPED_TRACE(announcement.textKey);
        functionAnnounced.emit(announcement);
        waitFor<FuncOpenTipLayer>();
        advance(1.5);
        tap(text("common.label.ok").in(a<FuncOpenTipLayer>()));
        // The last place where the icon is seen lies within a frame of its flight's end.
        std::optional<Point> landing;
        for (int frames = 0; frames < 200; ++frames) {
            const Node* icon = picture(announcement.icon).in(a<FuncOpenTipLayer>()).find();
            if (!icon) break;
            landing = icon->screenBounds().center();
            jump(0);
        }
        ASSERT_TRUE(landing);
        const Point button = picture(emblem).in(a<ActivitiesLayer>()).find()->screenBounds().center();
        EXPECT_NEAR(landing->x, button.x, 4);
        EXPECT_NEAR(landing->y, button.y, 4);
        waitUntilGone(a<FuncOpenTipLayer>());
    }
}

// An announcement without a picture has nothing to fly: its OK closes it at once, wherever the button lives.
TEST_F(QuestJourney, AnAnnouncementWithoutAPictureClosesAtItsOk) {
    enterGameAsVeteran();
    functionAnnounced.emit({GameFunction::Pub, "Pub", nullptr, MenuSlot::Tavern});
    waitFor<FuncOpenTipLayer>();
    advance(1);
    EXPECT_FALSE(shows(picture("UI/ui_4_263_1.png").in(a<FuncOpenTipLayer>())));
    tap(text("common.label.ok").in(a<FuncOpenTipLayer>()));
    EXPECT_FALSE(shows(a<FuncOpenTipLayer>()));
}

// A level that opens a function, gained in a scene without the status bar, is looked at when a bar opens again: the
// function is announced in the city that the player comes back to.
TEST_F(QuestJourney, ALevelGainedWhereNoBarStandsAnnouncesItsFunctionInTheNextCity) {
    enterAt({7, 1}, 12, GUIDE_OFF);
    ASSERT_FALSE(functionIsOpen(GameFunction::Race));
    runAppScene([](Scene&) {});
    settle();
    updateHeroExp(g_leadHero.hero_id, expToNextLevel(12) - findOwnedHero(g_leadHero.hero_id)->exp);
    settle();
    ASSERT_EQ(g_leadHero.level, 13);
    EXPECT_FALSE(shows(a<FuncOpenTipLayer>()));

    MainCityLayer::loadMainCity();
    waitFor<FuncOpenTipLayer>();
    advance(1.5);
    EXPECT_TRUE(shows(text(g_funcBtnNameList->find("Race")->text).in(a<FuncOpenTipLayer>())));
    screenshot("quests/level-opened-function-in-city");
    tap(text("common.label.ok").in(a<FuncOpenTipLayer>()));
    waitUntilGone(a<FuncOpenTipLayer>());

    // It is owed once: the next city announces nothing more.
    MainCityLayer::loadMainCity();
    settle();
    advance(2);
    EXPECT_FALSE(shows(a<FuncOpenTipLayer>()));
}

// A hand-in whose reward has not come yet, in a city that the player left and entered again, begins no second one: the
// talk ends without a reward popup, and no second claim goes out.
TEST_F(QuestJourney, AHandInWaitingForItsRewardBeginsNoSecondInTheCityEnteredAgain) {
    enterAt({1, 6}, 4, GUIDE_BETWEEN_SERIES);
    story().task_status = TaskStatus::Running;
    sandbox::countStoryWin(server.session(), 800004);
    settle();
    quit();
    enterGame();
    tap(tracker());
    hearOutThisStep();
    // The unseen busy indicator holds touches while the finish plays, and gives way to the reward.
    EXPECT_TRUE(ProgressHUD::isOpen());
    EXPECT_TRUE(shows(picture("Effect/1320005")));
    EXPECT_FALSE(shows(picture("Effect/1320168_1")));
    EXPECT_FALSE(shows(a<ColorLayer>().in(a<ProgressHUD>())));
    waitFor<RewardLayer>();
    EXPECT_FALSE(ProgressHUD::isOpen());
    server.ignore<Packet_C2S_GetTaskReward>();
    tap(picture("UI/029.png"));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_EQ(server.count<Packet_C2S_GetTaskReward>(), 1);

    enterArena();
    tap(picture("UI/ui_7_55_1.png").in(a<ArenaLayer>()));
    waitFor<SceneLayer>();
    settle();
    tap(tracker());
    hearOutThisStep();
    advance(REPLY_TIMEOUT + 1);
    EXPECT_FALSE(shows(a<RewardLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_GetTaskReward>(), 1);
}

// The current task is the login's last answer. One that nobody asked for, in the middle of play, neither moves the
// story nor starts the play again over the city.
TEST_F(QuestJourney, ACurrentTaskThatNobodyAskedForMovesNothingInPlay) {
    enterAt({1, 3}, 2, GUIDE_BETWEEN_SERIES);
    const Handle<SceneLayer> city(*findOpen<SceneLayer>());
    const QuestPosition before = currentTask.position();
    const auto announcements = server.count<Packet_c2s_announcement_check_status>();
    push(Packet_S2C_TaskCurrentResult{.chapter_id = 2, .task_id = 1, .task_status = TaskStatus::Running});
    settle();
    EXPECT_EQ(currentTask.position(), before);
    EXPECT_TRUE(city) << "the city was built again";
    EXPECT_EQ(server.count<Packet_c2s_announcement_check_status>(), announcements);
}

// The tracker's line of what to do is as much the tracker as its head: a tap on it walks the hero to the step's NPC and
// starts the talk, in place of walking the hero to the ground under the line.
TEST_BOTH_EDITIONS(QuestJourney, ATapOnTheTrackersGoalWalksToTheStepsNpc) {
    enterAt({1, 2}, 1, GUIDE_BETWEEN_SERIES);
    const Target goal = containing("0/1").in(a<TaskTipLayer>());
    EXPECT_TRUE(shows(goal));
    screenshot("quests/tracker-goal");
    // The wording between the two bracketed parts in light yellow, the name to defeat in blue, then the count.
    const std::vector<TextRun>& runs = dynamic_cast<Label&>(waitFor(goal)).runs();
    ASSERT_GE(runs.size(), 2U);
    EXPECT_EQ(runs[0].color, (Color{255, 255, 153}));
    EXPECT_EQ(runs[1].color, (Color{0, 0, 255}));

    tap(goal);
    waitFor<NPCTalkDialog>(30);
    hearOutThisStep();
    EXPECT_EQ(server.last<Packet_C2S_TaskAccept>().task_id, 2);
}

// The reward of the first task starts the series that points at the hero button, and the next task's talk may open
// over that bubble. The talk takes every touch while it is shown, the hero button's as well: the tap moves the talk on
// and the bubble stays for when the talk is over.
TEST_BOTH_EDITIONS(QuestJourney, ATalkOverTheBubbleOfASeriesTakesTheTapOnItsButton) {
    const GuidedScreen<BaseLayer> bag{"GeneralInfoLayer"};
    rewardTheFirstTask(GUIDE_BETWEEN_SERIES);
    waitUntilGone(a<LevelUpCelebration>());
    waitUntilGone(a<NewTipLayer>(), 5);
    ASSERT_EQ(g_leadHero.guid_step, 251);
    ASSERT_TRUE(shows(containing(g_newGuid.at(250).Caption).in(a<GuideBubble>().in(a<SceneLayer>()))));

    tap(tracker());
    const std::string firstLine = Task::currentStep()->dialog.find(1)->text;
    waitFor(text(firstLine).in(a<NPCTalkDialog>()));
    advance(1);
    screenshot("quests/talk-over-the-series-bubble");
    const ExpandMenuLayer& menu = *findOpen<ExpandMenuLayer>();
    tap(*menu.item(MenuSlot::Hero));
    advance(1);
    EXPECT_FALSE(shows(text(firstLine))) << "the talk has moved on";
    EXPECT_TRUE(shows(a<NPCTalkDialog>()));
    EXPECT_FALSE(shows(a<BaseLayer>()));
    EXPECT_TRUE(shows(a<GuideBubble>().in(a<SceneLayer>())));
    EXPECT_EQ(g_leadHero.guid_step, 251);
    EXPECT_EQ(record().guid_step, 251);

    tapClose(a<NPCTalkDialog>());
    tap(*menu.item(MenuSlot::Hero));
    waitFor<BaseLayer>();
}

// The guide unfolds the menu that the city built last, even while a fight's scene lies over the city, so that the
// city comes back with it unfolded.
TEST_F(QuestJourney, TheGuideUnfoldsTheCitysMenuUnderAnotherScene) {
    enterGameAsVeteran();
    const Handle<ExpandMenuLayer> menu = findOpen<ExpandMenuLayer>();
    ASSERT_TRUE(menu);
    director().pushScene(std::make_unique<Scene>());
    settle();
    ASSERT_FALSE(findOpen<ExpandMenuLayer>());
    NewGuideLayer::popGuideCallBack();
    EXPECT_TRUE(menu->isExpanded());
    director().popScene();
    settle();
    EXPECT_TRUE(shows(picture("UI/ui_7_25_1.png").in(a<ExpandMenuLayer>())));
}

TEST_F(QuestJourney, ATalkTaskIsWalkedFromTheTrackerAndStartsASeriesOfTheGuide) {
    const GuidedScreen<BaseLayer> bag{"GeneralInfoLayer"}, skills{"KungfuLayer"};
    enterAt({1, 3}, 2, 1);

    tap(tracker());
    hearOutThisStep();
    EXPECT_EQ(server.last<Packet_C2S_TaskAccept>().task_id, 3);
    hearOutThisStep();
    EXPECT_EQ(server.last<Packet_C2S_TaskSubmitStep>().npc_id, 300004);
    hearOutThisStep();
    claimReward();

    EXPECT_EQ(server.last<Packet_C2S_Login_Guide_Complete>().step, 401);
    EXPECT_TRUE(findOpen<ExpandMenuLayer>()->isExpanded());
    waitUntilGone(a<LevelUpCelebration>());
    advance(3);
    EXPECT_TRUE(shows(a<GuideBubble>()));
    screenshot("quests/guide");
    tap(picture("UI/ui_7_25_1.png"));
    EXPECT_FALSE(shows(a<GuideBubble>()));
}

// The end of an errand's talk walks on to the next NPC: the guide's walking step is stored first, then the errand told.
TEST_F(QuestJourney, AnErrandTalkedThroughIsToldAfterTheGuidesWalkingStep) {
    enterAt({1, 3}, 2, 1);
    tap(tracker());
    hearOutThisStep();
    ASSERT_EQ(currentTask.task_step, TASK_STEP_RUNNING);
    g_leadHero.guid_step = record().guid_step = 201;
    server.forgetReceived();

    hearOutThisStep();
    const std::vector<MessageType> sent = server.receivedTypes();
    const auto guide = std::ranges::find(sent, Packet_C2S_Login_Guide_Complete::MESSAGE);
    const auto errand = std::ranges::find(sent, Packet_C2S_TaskSubmitStep::MESSAGE);
    ASSERT_NE(errand, sent.end());
    EXPECT_LT(guide, errand);
    EXPECT_EQ(server.last<Packet_C2S_TaskSubmitStep>().npc_id, 300004);
}

// A bubble that points at a button or an item leaves in sight what its step asks the player to read: the cost of
// strengthening the whole body or of raising a skill a level, and the other items of the bag, which the series goes on
// to use. It stays on the screen.
TEST_BOTH_EDITIONS(QuestJourney, TheGuidesBubbleLeavesWhatItsStepAsksToReadInSight) {
    const auto nodes = [](const Target& target) {
        std::vector<const Node*> found;
        for (const Node* node : target.all()) {
            if (node->isShown()) found.push_back(node);
        }
        return found;
    };
    const auto yellowIn = [](const Target& panel) {
        return Target{"a yellow label",
                      [](const Node& node) {
                          const auto* label = dynamic_cast<const Label*>(&node);
                          return label && label->color() == Color::YELLOW && !label->text().empty();
                      }}
            .in(panel);
    };
    struct Case {
        int step;
        Page page;
        std::function<std::vector<const Node*>()> named;
    };
    const Case cases[] = {
        {451, Page::Strengthen,
         [&] {
             auto named = nodes(containing(commonText("text.strengthen.cost")).in(a<EquipStrengthenLayer>()));
             for (const Node* cost : nodes(yellowIn(a<EquipStrengthenLayer>()))) named.push_back(cost);
             return named;
         }},
        {402, Page::Kungfu,
         [&] {
             auto named = nodes(text("common.label.cost").in(a<SkillDetailPanel>()));
             for (const Node* cost : nodes(yellowIn(a<SkillDetailPanel>()))) named.push_back(cost);
             return named;
         }},
        // The first item of the bag, with a second row under it.
        {301, Page::GeneralInfo,
         [&] {
             std::vector<const Node*> others = nodes(a<ItemCell>().in(a<BagPanel>()));
             std::erase_if(others, [](const Node* cell) { return cell->screenBounds().contains({308, 194 + 4}); });
             return others;
         }},
    };
    enterGameAsVeteran();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.step);
        g_leadHero.guid_step = each.step;
        BaseLayer::show(each.page);
        settle();
        waitFor<GuideBubble>();
        const Rect bubble = NewGuideLayer::openBubbleArea().value();
        screenshot(fmt::format("quests/bubble-{}", each.step));
        EXPECT_TRUE(bubble.x >= 0 && bubble.y >= 0 && bubble.right() <= SCREEN.width && bubble.top() <= SCREEN.height);
        const std::vector<const Node*> named = each.named();
        EXPECT_GE(named.size(), 2U);
        for (const Node* node : named) {
            EXPECT_FALSE(bubble.intersects(node->screenBounds()))
                << typeName(typeid(*node)) << " at " << node->screenBounds().x << "," << node->screenBounds().y;
        }
        tapClose();
        waitUntilGone(a<BaseLayer>());
    }
}

TEST_BOTH_EDITIONS(QuestJourney, ANewItemBringsItsCardAndTheSeriesThatWaitedForIt) {
    const GuidedScreen<BaseLayer> bag{"GeneralInfoLayer"};
    enterAt({1, 5}, 3, 350);

    sandbox::giveItem(server.session(), 402003);
    sandbox::giveItem(server.session(), 402004);
    settle();
    EXPECT_EQ(countOf(a<NewTipLayer>()), 1);
    EXPECT_EQ(record().guid_step, 351);
    advance(1.5);
    screenshot("quests/new-item");
    // The card leaves the bubble of the series in sight.
    EXPECT_THAT(coverFaults(waitFor<GuideBubble>(), {&runningScene(), &director().overlay()}), IsEmpty());
    waitUntilGone(a<NewTipLayer>(), 1.2);

    sandbox::giveItem(server.session(), 402005);
    tap("open.bag.text");
    EXPECT_TRUE(shows(a<BaseLayer>()));
    EXPECT_FALSE(shows(a<NewTipLayer>()));
}

// Without the hero button to point at, the series that waits for a new item keeps waiting, and the item brings no
// card; a card whose button is pressed over the hero-and-bag page only leaves.
TEST_F(QuestJourney, ANewItemWaitsForTheMenuButtonOfItsSeriesAndTheCardLeavesAnOpenBag) {
    enterAt({1, 5}, 3, 350);
    findOpen<ExpandMenuLayer>()->removeFromParent();
    const int stored = server.count<Packet_C2S_Login_Guide_Complete>();
    sandbox::giveItem(server.session(), 402003);
    settle();
    EXPECT_FALSE(shows(a<NewTipLayer>()));
    EXPECT_FALSE(shows(a<GuideBubble>()));
    EXPECT_EQ(g_leadHero.guid_step, 350);
    EXPECT_EQ(server.count<Packet_C2S_Login_Guide_Complete>(), stored);
    quit();

    enterAt({1, 5}, 3, GUIDE_OFF);
    BaseLayer::show(Page::GeneralInfo);
    waitFor<BaseLayer>();
    sandbox::giveItem(server.session(), 402004);
    waitFor<NewTipLayer>();
    tap(text("open.bag.text").in(a<NewTipLayer>()));
    EXPECT_FALSE(shows(a<NewTipLayer>()));
    EXPECT_EQ(countOf(a<BaseLayer>()), 1);
}

// The first task's sword brings its card, and the reward then starts the series that points at the hero button under
// the card's usual place: the card moves clear of the bubble that opened after it.
TEST_BOTH_EDITIONS(QuestJourney, TheCardOfARewardedItemLeavesTheBubbleOfTheSeriesThatTheRewardStarts) {
    rewardTheFirstTask(1);
    waitFor<NewTipLayer>();
    ASSERT_EQ(g_leadHero.guid_step, 251);
    advance(1);
    screenshot("quests/rewarded-item");
    EXPECT_THAT(coverFaults(waitFor<GuideBubble>(), {&runningScene(), &director().overlay()}), IsEmpty());
}

// The item's name takes the card's full width of 100 before it shrinks.
TEST_BOTH_EDITIONS(QuestJourney, TheNewItemCardGivesTheNameItsFullWidth) {
    constexpr double NAME_WIDTH = 100, NAME_SIZE = 9;
    enterAt({1, 5}, 30, -1);
    int widest = 0;
    double natural = 0;
    for (const auto& [id, item] : g_items) {
        const bool pointedAt = item.isEquipment() || item.itemType == ItemType::SkillBook ||
                               item.itemType == ItemType::FixedBox || item.itemType == ItemType::HeroInvitation;
        if (!pointedAt || item.useLevel > 30) continue;
        const double width = Label(item.itemName, NAME_SIZE).width();
        if (width > natural) std::tie(widest, natural) = std::pair(id, width);
    }
    ASSERT_NE(widest, 0);
    sandbox::giveItem(server.session(), widest);
    settle();
    const Node& name = waitFor(text(g_items.at(widest).itemName).in(a<NewTipLayer>()));
    EXPECT_NEAR(name.width(), std::min(natural, NAME_WIDTH), 0.5) << g_items.at(widest).itemName;
    EXPECT_LE(name.width(), NAME_WIDTH + 0.01);
    advance(0.6);
    screenshot("quests/new-item-long-name");
}

TEST_BOTH_EDITIONS(QuestJourney, APressOnTheNewItemCardsButtonHoldsTheCardUntilItEnds) {
    enterAt({1, 5}, 3, -1);
    sandbox::giveItem(server.session(), 402003);
    settle();
    // Held past the time at which the card leaves by itself: the card waits, and the press opens the bag.
    press(text("open.bag.text"), 2.5);
    EXPECT_TRUE(shows(a<BaseLayer>()));
    EXPECT_FALSE(shows(a<NewTipLayer>()));
}

TEST_BOTH_EDITIONS(QuestJourney, ATapOnTheNewItemCardAsItSlidesOutStaysOnTheCard) {
    enterAt({1, 5}, 3, -1);
    openMenu();
    sandbox::giveItem(server.session(), 402003);
    settle();
    const NewTipLayer& card = waitFor<NewTipLayer>();
    advance(2.1);
    // On its way out the card still covers the menu's settings button, below its own: a tap there is the card's.
    const Rect settings = waitFor(picture("UI/ui_7_118_1.png").in(a<ExpandMenuLayer>())).screenBounds();
    const Rect cardFace = card.screenBounds();
    const Rect button = waitFor(a<TextButton>().in(a<NewTipLayer>())).screenBounds();
    const Rect covered = settings.intersection({cardFace.origin(), Size{cardFace.width, button.y - cardFace.y}});
    ASSERT_GT(covered.width, 4);
    ASSERT_GT(covered.height, 2);
    tapAt(covered.center());
    advance(1);
    EXPECT_FALSE(shows(a<SettingLayer>()));
    EXPECT_FALSE(shows(a<NewTipLayer>()));
}

TEST_F(QuestJourney, ThePlayersLinesAreSpokenByTheRoleThatPlaysThem) {
    enterAt({1, 1}, 1, -1);
    ASSERT_EQ(Task::currentStep()->dialog.at(2).head, 0) << "the second line is the player's";
    const Target elder{"the elder", [](const Node& node) {
                           const auto* figure = dynamic_cast<const CityNpc*>(&node);
                           return figure && figure->id == Task::currentStep()->npcid;
                       }};
    const auto expectSpeaker = [&](const std::string& name) {
        tap(elder);
        waitFor<NPCTalkDialog>();
        tapAt(SCREEN_CENTER);
        const std::string head = g_playerTypesInfo->cHeadPic.at(g_leadHero.hero_id);
        EXPECT_TRUE(shows(text(name).in(a<NPCTalkDialog>())));
        EXPECT_TRUE(shows(picture(fmt::format("TaskHead/{}.png", head)).in(a<NPCTalkDialog>())));
        tapClose(a<NPCTalkDialog>());
    };

    expectSpeaker(g_leadHero.rolename);
    // Whoever plays next speaks as itself, not as the first to have said the line.
    g_leadHero.rolename = "next";
    g_leadHero.hero_id = g_leadHero.hero_id == 100002 ? 100003 : 100002;
    expectSpeaker("next");
}

// The story points from the city at the menu's button of the series that it starts, or at the window's top right for
// the series that need none; a button that the menu lacks, or a guide switched off, shows, stores and sends nothing.
TEST_BOTH_EDITIONS(QuestJourney, TheStoryPointsFromTheCityOnlyWhereItsSeriesCanStart) {
    enterAt({1, 4}, 3, GUIDE_BETWEEN_SERIES);
    const ExpandMenuLayer& menu = *findOpen<ExpandMenuLayer>();
    ASSERT_EQ(menu.item(MenuSlot::Strengthen), nullptr) << "strengthening opens after the sixth task";
    SceneLayer& city = *findOpen<SceneLayer>();
    const auto pointAt = [&](QuestPosition task, int guideStep) {
        NewGuideLayer::removeGuideLaye();
        g_leadHero.guid_step = guideStep;
        server.forgetReceived();
        currentTask = {task.chapter, task.task, TASK_STEP_ACCEPT};
        city.checkGuid();
        settle();
    };

    pointAt({2, 1}, GUIDE_BETWEEN_SERIES);
    EXPECT_FALSE(shows(a<GuideBubble>()));
    EXPECT_EQ(server.count<Packet_C2S_Login_Guide_Complete>(), 0);
    EXPECT_EQ(g_leadHero.guid_step, GUIDE_BETWEEN_SERIES);

    pointAt({6, 1}, GUIDE_OFF);
    EXPECT_FALSE(shows(a<GuideBubble>()));
    EXPECT_EQ(server.count<Packet_C2S_Login_Guide_Complete>(), 0);

    pointAt({6, 1}, GUIDE_BETWEEN_SERIES);
    ASSERT_TRUE(shows(a<GuideBubble>().in(city)));
    const Point spot = a<GuideBubble>().find()->toScreen({});
    EXPECT_DOUBLE_EQ(spot.x, SCREEN.width - 148);
    EXPECT_DOUBLE_EQ(spot.y, SCREEN.height - 45);
    screenshot("quests/guide-top-right");
    EXPECT_EQ(server.last<Packet_C2S_Login_Guide_Complete>().step, 801);
    EXPECT_FALSE(menu.isExpanded()) << "the drift's series leaves the menu as it was";
}

// The city points on at a step whose bubble stands on it when it opens, so a new role that left during the first
// walk finds the tracker's bubble again, and one that left before the side tasks finds their shortcut's; a beginner
// between series is pointed at the tracker. A series that waits for a new item shows nothing until the item comes, a
// step that points at the folded menu shows nothing, and nobody else is pointed at anything.
TEST_F(QuestJourney, TheCityOpensOnTheBubbleOfItsOwnStep) {
    struct Case {
        int step, level;
        std::optional<int> bubble;
    };
    const Case cases[]{{200, 1, 200},
                       {201, 1, 201},
                       {GUIDE_BETWEEN_SERIES, 10, GUIDE_ACCEPT_TASK},
                       {GUIDE_BETWEEN_SERIES, 11, std::nullopt},
                       {GUIDE_OFF, 1, std::nullopt},
                       {350, 3, std::nullopt},
                       {251, 3, std::nullopt},
                       {610, 5, 610},
                       {612, 5, std::nullopt}};
    for (const Case& each : cases) {
        enterAt({1, 2}, each.level, each.step);
        advance(1);
        const std::string what = fmt::format("step {} at level {}", each.step, each.level);
        if (!each.bubble) {
            EXPECT_FALSE(shows(a<GuideBubble>())) << what;
        } else {
            const GuideStep& row = g_newGuid.at(*each.bubble);
            ASSERT_TRUE(shows(containing(row.Caption).in(a<GuideBubble>().in(a<SceneLayer>())))) << what;
            EXPECT_EQ(a<GuideBubble>().find()->toScreen({}), Point(row.vx, row.vy)) << what;
        }
        EXPECT_EQ(record().guid_step, each.step) << what << ": opening stores nothing";
        quit();
    }
}

TEST_BOTH_EDITIONS(QuestJourney, TheTrackerChangesEdgeAndNamesALevelThatIsLacking) {
    enterAt({2, 1}, 4, -1);
    const auto trackerX = [] { return tracker().find()->screenBounds().center().x; };

    drag(tracker(), {80, 0});
    EXPECT_LT(trackerX(), 80);
    drag(tracker(), {81, 0});
    EXPECT_GT(trackerX(), 400);
    EXPECT_TRUE(tips.empty()) << "a drag is no tap";
    // At the right edge the head and its name stand clear of the mall button over them.
    const Rect mall = picture("UI/ui_7_237_1.png").find()->screenBounds();
    for (const char* part : {"UI/tracker_frame.png", "UI/tracker_name.png"}) {
        EXPECT_FALSE(picture(part).in(a<TaskTipLayer>()).find()->screenBounds().intersects(mall)) << part;
    }
    screenshot("quests/tracker-right");

    g_autoFindWayInfo.isAutoFindTask = true;
    tap(tracker());
    screenshot("quests/level-lacking");
    EXPECT_TRUE(tipped(joinWords({commonText("common.label.needLevel"), "5"})));
    EXPECT_FALSE(g_autoFindWayInfo.isAutoFindTask);
}

// A role that has not begun the guide is greeted on the city by its first talk: a tap inside it starts the guide on
// the city's first bubble, its close button asks, and a yes switches the guide off for good while a no starts it. The
// guide's last talk takes no touch outside it.
TEST_BOTH_EDITIONS(QuestJourney, TheCitysFirstTalkStartsOrSkipsTheGuide) {
    const auto greeted = [this] {
        enterAt({1, 1}, 1, GUIDE_NOT_STARTED);
        waitFor<NPCTalkDialog>();
        EXPECT_TRUE(shows(picture("TaskHead/guide.png").in(a<NPCTalkDialog>())));
        server.forgetReceived();
    };
    const auto expectStarted = [this](const char* how) {
        settle();
        EXPECT_EQ(record().guid_step, 200) << how;
        EXPECT_EQ(server.count<Packet_C2S_Login_Guide_Complete>(), 1) << how;
        EXPECT_TRUE(shows(a<GuideBubble>().in(a<SceneLayer>()))) << how;
        quit();
    };

    greeted();
    screenshot("quests/guide-start");
    tapAt({10, 10});
    EXPECT_TRUE(shows(a<NPCTalkDialog>())) << "a touch outside the talk";
    tap(a<NPCTalkDialog>());
    expectStarted("tapped");

    greeted();
    tapClose(a<NPCTalkDialog>());
    tap("common.label.no");
    expectStarted("not skipped");

    greeted();
    tapClose(a<NPCTalkDialog>());
    EXPECT_TRUE(shows("guide.label.end"));
    tap("common.label.yes");
    settle();
    EXPECT_EQ(record().guid_step, GUIDE_OFF);
    EXPECT_EQ(server.last<Packet_C2S_Login_Guide_Complete>().step, GUIDE_OFF);
    EXPECT_FALSE(shows(a<GuideBubble>()));

    SceneLayer::guideOverTip();
    waitFor<NPCTalkDialog>();
    tapAt({10, 10});
    EXPECT_TRUE(shows(a<NPCTalkDialog>())) << "a touch outside the last talk";
    tap(a<NPCTalkDialog>());
    waitUntilGone(a<NPCTalkDialog>());
}

// The guide's own question panel, which no button opens: taking the guide starts a role that has not begun it on the
// city's first bubble, and leaves one that is under way alone; refusing ends the guide for good. Either closes it.
TEST_F(QuestJourney, TheGuidesQuestionPanelStartsOrEndsTheGuide) {
    enterAt({1, 1}, 1, GUIDE_NOT_STARTED);
    NewGuideSelectLayer::show();
    auto& panel = waitFor<NewGuideSelectLayer>();
    EXPECT_EQ(panel.tag(), UPGRADE_HERO_LAYER_TAG);
    EXPECT_TRUE(shows(picture("TaskHead/guide.png").in(panel)));
    EXPECT_EQ(panel.text().text(), "");
    screenshot("quests/guide-question");
    server.forgetReceived();
    panel.cancelNoGuide();
    settle();
    EXPECT_FALSE(findOpen<NewGuideSelectLayer>());
    EXPECT_EQ(server.last<Packet_C2S_Login_Guide_Complete>().step, 200);
    EXPECT_EQ(record().guid_step, 200);
    EXPECT_TRUE(shows(a<GuideBubble>().in(a<SceneLayer>())));

    NewGuideSelectLayer::show();
    waitFor<NewGuideSelectLayer>().cancelNoGuide();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_Login_Guide_Complete>(), 1) << "a guide under way goes on as it was";
    EXPECT_EQ(g_leadHero.guid_step, 200);
    EXPECT_FALSE(findOpen<NewGuideSelectLayer>());

    NewGuideSelectLayer::show();
    waitFor<NewGuideSelectLayer>().confirmNoGuide();
    settle();
    EXPECT_FALSE(findOpen<NewGuideSelectLayer>());
    EXPECT_EQ(server.last<Packet_C2S_Login_Guide_Complete>().step, GUIDE_OFF);
    EXPECT_EQ(record().guid_step, GUIDE_OFF);
}

}  // namespace

}  // namespace ink::test
