#include "game/formulas/WordSpacing.h"
#include "game/formulas/battle.h"
#include "game/formulas/sectWalk.h"
#include "game/formulas/sects.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/protocol/protocol_s2c_sects.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/BattleField.h"
#include "game/screens/battle/FighterFigure.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/instances/StoryOpponent.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/map/BackToCity.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/sects/SectList.h"
#include "game/screens/sects/SectsHangUpLayer.h"
#include "game/screens/sects/SectsPassLayer.h"
#include "game/screens/sects/SubSceneLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/MapSettings.h"
#include "game/state/OfflineActivities.h"
#include "game/state/SceneStore.h"
#include "game/state/SectStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_sects.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/base/Strings.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Label.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using ::testing::IsEmpty;

constexpr double SWEEP_SECONDS = 120;

class SectsJourney : public Journey {
protected:
    SectsPassLayer& openTrials() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        waitFor<DailyLayer>();
        tap(picture("UI/431_1.png").in(a<DailyLayer>()));
        auto& trials = waitFor<SectsPassLayer>();
        waitWhileBusy();
        advance(1);
        return trials;
    }

    /// The guardian on show drops in and, with the auto-fight on, is walked up to and fought; the player closes the
    /// result of the win.
    void beatTheGuardian(int npcId) {
        tips.clear();
        waitUntil([] { return findOpen<SingleBattleLayer>() != nullptr; }, 30);
        EXPECT_EQ(server.last<Packet_C2S_Scene_PK_Npc>().npc_idx, npcId);
        // The money won is told by the fight's result, not by a tip before the fight is seen.
        EXPECT_FALSE(tipped(commonText("common.label.money") + " * 300"));
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
        advance(1.5);
    }

    SubSceneLayer& floorShown(int floor) {
        waitUntil([floor] { return findOpen<SubSceneLayer>() && g_sectSelection.currentFloorId == floor; }, 30);
        advance(1);
        return *findOpen<SubSceneLayer>();
    }
};

// The veteran has passed the first sect and stands on the second floor of the second, one guardian beaten: the run
// goes on without a question, through the transit point and the last floor, to the reward and back to the trials.
TEST_BOTH_EDITIONS(SectsJourney, FightsThroughTheFloorsOfASectAndTakesItsReward) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    EXPECT_EQ(g_sectSelection.currentSelectedIndex, 2) << "the highest open sect";
    // The screen asks for the first sect's first pass in normal mode as it is built, then for the sect it selects.
    const auto firstPasses = server.received<Packet_C2S_Sects_Query_Firstpass>();
    ASSERT_EQ(firstPasses.size(), 2U);
    EXPECT_EQ(firstPasses[0].sect_id, 1);
    EXPECT_EQ(firstPasses[0].difficulty, SECT_NORMAL);
    EXPECT_EQ(firstPasses[1].sect_id, 2);
    EXPECT_TRUE(trials.hangUpButton().isEnabled() == false) << "the second sect is not passed yet";
    // The list opens at its top: the first row 10 below the view's top edge, the rows 40 apart, and the down arrow
    // goes no further than the last three rows.
    SectList& list = trials.sectList();
    const double viewTop = list.toScreen({0, SectList::VIEW.height}).y;
    EXPECT_NEAR(viewTop - list.row(1).screenBounds().top(), 10, 0.01);
    EXPECT_NEAR(list.row(1).screenBounds().y - list.row(2).screenBounds().y, 40, 0.01);
    const double firstRow = list.row(1).screenBounds().y;
    // At the top the up arrow is off and the down arrow on, though three sects leave it nowhere to go.
    EXPECT_FALSE(dynamic_cast<const Button&>(*waitFor(picture("UI/ui_7_50_1.png").in(list)).parent()).isEnabled());
    EXPECT_TRUE(dynamic_cast<const Button&>(*waitFor(picture("UI/ui_7_51_1.png").in(list)).parent()).isEnabled());
    tap(picture("UI/ui_7_51_1.png").in(list));
    advance(0.5);
    EXPECT_NEAR(list.row(1).screenBounds().y, firstRow, 0.01) << "three sects fit the arrows' reach";
    // Held, an open sect lights its name and a locked one only grows.
    ASSERT_FALSE(SectProgress::canEnterTheSects(3));
    ASSERT_TRUE(trials.sectList().row(1).face(Face::Selected));
    EXPECT_EQ(trials.sectList().row(1).face(Face::Selected)->scaleX(), 1);
    EXPECT_EQ(trials.sectList().row(3).face(Face::Selected)->scaleX(), 1.2);
    EXPECT_TRUE(shows(containing(commonText("sects.label.todayTimes"))));
    screenshot("sects/trials");
    // The rewards write their counts, the money's too, in the trials' gold.
    for (const char* count : {"1000000", "10", "4"}) {
        const auto& written = dynamic_cast<const Label&>(waitFor(text(count).in(a<ItemButton>().in(trials))));
        EXPECT_EQ(written.color(), (Color{255, 204, 66})) << count;
    }
    {
        // Three to a row, 45 units apart, the first row's middle 73 units above the foot of the box.
        const std::vector<Node*> rewards = a<ItemButton>().in(trials).all();
        ASSERT_GE(rewards.size(), 4U);
        EXPECT_EQ(rewards[0]->position(), (Point{27, 73}));
        EXPECT_EQ(rewards[2]->position(), (Point{117, 73}));
        EXPECT_EQ(rewards[3]->position(), (Point{27, 28}));
    }
    // The money is told as an item with its count: "银两*1000000", "Bạc*1000000".
    tap(text("1000000").in(trials));
    EXPECT_TRUE(shows(std::string(trim(capitalized(commonText("general.tip.money")))) + "*1000000"));
    tapAt({380, 100});
    tap(a<TooltipItemButton>().in(trials));
    EXPECT_TRUE(shows(a<ItemsInformationLayer>())) << "a drop is described in full";
    screenshot("sects/drop-tooltip");
    tapAt({380, 100});
    EXPECT_FALSE(shows(a<ItemsInformationLayer>()));

    tap(trials.enterButton());
    EXPECT_FALSE(shows("common.label.yes")) << "a run under way asks nothing";
    const auto entry = server.last<Packet_C2S_Subscene_Enter>();
    EXPECT_EQ(entry.scene_id, SCENE_SECT_TRIALS);
    EXPECT_EQ(entry.subscene_id, 2);
    EXPECT_EQ(entry.floor_id, 2);
    EXPECT_EQ(entry.difficulty, SECT_NORMAL);

    SubSceneLayer& second = floorShown(2);
    EXPECT_EQ(second.npcOnShow(), 2) << "the guardian after the one beaten";
    // The guardian's box is the visible part of its figure, and its feet stand on the spot where it is fought.
    const StoryOpponent& guardian = *second.opponent(2);
    const Rect touchBox = guardian.screenBounds();
    const Point spot = guardian.parent()->toScreen(guardian.meetingPoint());
    EXPECT_LT((Point{touchBox.center().x, touchBox.y} - spot).length(), 5);
    EXPECT_LT(touchBox.width, 84) << "the 84 units of its frame, transparent margins included, are not all of it";
    screenshot("sects/floor");
    beatTheGuardian(2);
    EXPECT_GE(server.count<Packet_C2S_Sects_Query>(), 2) << "the progress after the fight";
    beatTheGuardian(3);
    Button* transit = findOpen<SubSceneLayer>()->transitPoint(3);
    ASSERT_NE(transit, nullptr);
    EXPECT_TRUE(transit->isVisible()) << "the floor is cleared";
    tap(*transit);
    advance(4);

    floorShown(3);
    EXPECT_EQ(server.last<Packet_C2S_Subscene_Enter>().floor_id, 3);
    for (int npc = 1; npc <= 3; ++npc) beatTheGuardian(npc);
    ASSERT_TRUE(SectProgress::isTheTaskPass(2, SECT_NORMAL));
    Button* box = findOpen<SubSceneLayer>()->rewardBox();
    ASSERT_NE(box, nullptr);
    screenshot("sects/reward-box");
    tap(*box);
    waitFor<RewardLayer>();
    tap(picture("UI/029.png"));
    waitFor<SectsPassLayer>();
    EXPECT_EQ(server.count<Packet_C2S_Scene_Get_PassReward>(), 1);
    expectSamePurse();
    expectSameItems();
}

// Leaving part-way, with a guardian beaten on this floor, asks first; a yes leads back to the city.
TEST_BOTH_EDITIONS(SectsJourney, LeavingAFloorPartWayAsksFirst) {
    enterGameAsVeteran();
    g_autoFightTip = false;
    EXPECT_FALSE(isMuted(S2C_MAP_ROLE_MOVE_NTF));
    SectsPassLayer& trials = openTrials();
    // The other roles' map traffic means nothing on the sect screens, and the map listens again once it is back.
    EXPECT_TRUE(isMuted(S2C_MAP_ROLE_MOVE_NTF));
    tap(trials.enterButton());
    SubSceneLayer& floor = floorShown(2);
    EXPECT_TRUE(isMuted(S2C_MAP_ROLE_LOGIN_NTF));
    tap(*floor.opponent(2));
    beatTheGuardian(2);
    ASSERT_EQ(findOpen<SubSceneLayer>()->npcOnShow(), 3);
    // Asked whether to leave while walking up to a guardian, the player sees no fight start behind the question; a no
    // starts it.
    const int fights = server.count<Packet_C2S_Scene_PK_Npc>();
    tap(*floor.opponent(3));
    tap(picture("UI/ui_4_6_1.png"));
    EXPECT_TRUE(shows("battle.alert.leaveStoryIns"));
    advance(3);
    EXPECT_EQ(server.count<Packet_C2S_Scene_PK_Npc>(), fights);
    tap("common.label.cancel");
    beatTheGuardian(3);
    // The last guardian has fallen, and leaving still asks.
    tap(picture("UI/ui_4_6_1.png"));
    EXPECT_TRUE(shows("battle.alert.leaveStoryIns"));
    tap("common.label.cancel");
    EXPECT_TRUE(shows(a<SubSceneLayer>()));
    tap(picture("UI/ui_4_6_1.png"));
    tap("common.label.ok");
    waitFor<SceneLayer>();
    settle();
    EXPECT_FALSE(isMuted(S2C_MAP_ROLE_LOGIN_NTF));
}

// Each guardian tapped on the floor is the one fought: the fight names him as his plate on the floor does, and draws
// him in his own model, with no stock monster beside him.
TEST_BOTH_EDITIONS(SectsJourney, FightsTheGuardianOnShowAsTheFloorNamesHim) {
    enterGameAsVeteran();
    g_autoFightTip = false;
    SectsPassLayer& trials = openTrials();
    tap(trials.enterButton());
    SubSceneLayer& floor = floorShown(2);
    const std::vector<const SectNpc*> guardians = sectFloorNpcs(2, 2, SECT_NORMAL);
    for (const int shown : {2, 3}) {
        const SectNpc& guardian = *guardians.at(shown - 1);
        ASSERT_EQ(findOpen<SubSceneLayer>()->npcOnShow(), shown);
        EXPECT_TRUE(shows(text(guardian.name).in(floor))) << "the plate over the guardian on show";
        tap(*floor.opponent(shown));
        const auto& field = dynamic_cast<const BattleField&>(waitFor(a<BattleField>(), 30));
        std::vector<std::pair<std::string, std::string>> opponents;
        for (int position = 0; position <= SINGLE_BATTLE_ARRAY_SIZE; ++position) {
            const FighterFigure* fighter = field.fighter(position);
            if (fighter && fighter->state().side() == BattleSide::Defender)
                opponents.emplace_back(fighter->state().name, fighter->state().modelID);
        }
        EXPECT_THAT(opponents,
                    testing::ElementsAre(std::pair{guardian.name, battleModelId(std::to_string(guardian.modelID))}));
        EXPECT_TRUE(shows(text(guardian.name).in(field)));
        if (shown == 2) screenshot("sects/guardian-fight");
        beatTheGuardian(guardian.id);
    }
}

// A late answer to a fight that another floor asked for, of a guardian other than the one on show, plays nothing on
// this floor; the progress after it is asked for all the same, and the guardian on show is fought as usual.
TEST_F(SectsJourney, ALateFightOfAnotherGuardianPlaysNothingOnTheFloor) {
    enterGameAsVeteran();
    g_autoFightTip = false;
    SectsPassLayer& trials = openTrials();
    tap(trials.enterButton());
    SubSceneLayer& floor = floorShown(2);
    ASSERT_EQ(floor.npcOnShow(), 2);
    const std::vector<const SectNpc*> guardians = sectFloorNpcs(2, 2, SECT_NORMAL);
    const int queries = server.count<Packet_C2S_Sects_Query>();
    ASSERT_TRUE(sceneRequests.fight.begin({SCENE_SECT_TRIALS, guardians[0]->id}));
    s2c_dispatch_all.deliver(Packet_S2C_Scene_PK_Npc{SceneResult::RET_SCENE_OK, 1, SCENE_SECT_TRIALS, 7});
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_Sects_Query>(), queries + 1);
    EXPECT_EQ(findOpen<SingleBattleLayer>(), nullptr);
    EXPECT_EQ(floor.npcOnShow(), 2);
    tap(*floor.opponent(2));
    beatTheGuardian(guardians[1]->id);
    EXPECT_EQ(findOpen<SubSceneLayer>()->npcOnShow(), 3);
}

// A move to the next floor that the server refuses leaves the player on the floor, free to walk and to tap the point
// again, also when the point was tapped from where the figure stood on it.
TEST_F(SectsJourney, ARefusedMoveToTheNextFloorLeavesTheFloorWalkable) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    tap(trials.enterButton());
    floorShown(2);
    beatTheGuardian(2);
    beatTheGuardian(3);
    record().stamina_cur = 0;
    record().free_stamina = 0;
    SubSceneLayer& floor = *findOpen<SubSceneLayer>();
    Button& transit = *floor.transitPoint(3);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        tips.clear();
        tap(transit);
        advance(4);
        waitWhileBusy();
        EXPECT_TRUE(tipped(commonText("battle.label.staminaTip"))) << attempt;
        EXPECT_EQ(findOpen<SubSceneLayer>(), &floor) << attempt;
        EXPECT_TRUE(floor.isTouchEnabled()) << attempt;
        EXPECT_TRUE(transit.isEnabled()) << attempt;
    }
    record().stamina_cur = 10;
    tap(transit);
    floorShown(3);
}

// A tap on the floor's ground walks the figure there at 300 map units a second, and a tap on a blocked cell walks to
// the cell that the grid snaps it to. A touch on the ground, as the function menu's step aside, calls off the fight
// that a walk up to the guardian was to start; the walk that is left alone starts it.
TEST_F(SectsJourney, TheGroundWalksTheFigureAndATouchOnItCallsOffTheWalkToTheGuardian) {
    enterGameAsVeteran();
    g_autoFightTip = false;
    SectsPassLayer& trials = openTrials();
    tap(trials.enterButton());
    SubSceneLayer& floor = floorShown(2);
    ASSERT_EQ(floor.npcOnShow(), 2);
    const SectFloor& config = g_sectsConfig->list.at(2).scene.at(2);
    MapAvatar& figure = *floor.ownAvatar();
    const auto onMap = [&](Point ground) { return floor.geometry.pointToWeb(ground); };
    const auto clearOfButtons = [&](Point ground) {
        const Point spot = floor.ground().toScreen(ground);
        if (spot.x < 90 || spot.x > 390 || spot.y < 80 || spot.y > 240) return false;
        std::vector<const Node*> buttons{floor.opponent(2), floor.opponent(3)};
        for (const FloorPortal& portal : config.entry) buttons.push_back(floor.transitPoint(portal.floor));
        return std::ranges::none_of(
            buttons, [&](const Node* button) { return button && (button->position() - ground).length() < 60; });
    };
    // The middle of the first cell, walkable or not, that lies clear of the buttons and at least 300 units away.
    const auto cellFarOff = [&](bool walkable) -> std::optional<Point> {
        for (int row = 0; row < CELL_ROW_NUM; ++row) {
            for (int column = 1; column <= CELL_COL_NUM; ++column) {
                if (config.road.path.isWalkable(row, column) != walkable) continue;
                const Point web{(column - 0.5) * WalkGrid::CELL_WIDTH, (row + 0.5) * WalkGrid::CELL_HEIGHT};
                const Point ground = floor.geometry.pointToMobile(web);
                if (clearOfButtons(ground) && (web - onMap(figure.position())).length() >= 300) return ground;
            }
        }
        return std::nullopt;
    };

    const std::optional<Point> open = cellFarOff(true);
    ASSERT_TRUE(open);
    const double seconds = (onMap(*open) - onMap(figure.position())).length() / 300;
    tapAt(floor.ground().toScreen(*open));
    advance(seconds - 0.1);
    EXPECT_TRUE(figure.isWalking());
    advance(0.2);
    EXPECT_FALSE(figure.isWalking());
    EXPECT_LT((figure.position() - *open).length(), 0.5);

    const std::optional<Point> blocked = cellFarOff(false);
    ASSERT_TRUE(blocked);
    {
        const MapPoint from{onMap(figure.position()).x, onMap(figure.position()).y};
        const MapPoint to = sectAdjustPoint(config.road.path, {onMap(*blocked).x, onMap(*blocked).y}, from);
        tapAt(floor.ground().toScreen(*blocked));
        advance(4);
        EXPECT_LT((figure.position() - floor.geometry.pointToMobile({to.x, to.y})).length(), 0.5);
    }

    const int fights = server.count<Packet_C2S_Scene_PK_Npc>();
    tap(*floor.opponent(2));
    ASSERT_TRUE(figure.isWalking());
    tapAt(floor.ground().toScreen(*open));
    advance(5);
    EXPECT_EQ(server.count<Packet_C2S_Scene_PK_Npc>(), fights) << "the ground's touch called the fight off";
    tap(*floor.opponent(2));
    ASSERT_TRUE(figure.isWalking());
    floor.expandMenuCallback();
    advance(5);
    EXPECT_EQ(server.count<Packet_C2S_Scene_PK_Npc>(), fights) << "the menu's step aside called the fight off";
    // A touch that a button takes, the function menu's toggle here, leaves the walk up to the guardian as it was.
    tap(*floor.opponent(2));
    ASSERT_TRUE(figure.isWalking());
    tap(picture(shows(picture("UI/ui_7_26_1.png")) ? "UI/ui_7_26_1.png" : "UI/ui_7_25_1.png"));
    beatTheGuardian(2);
}

// A new run asks for its keys until the box is ticked with a yes; a reset asks, and only a run under way can be reset.
TEST_BOTH_EDITIONS(SectsJourney, ANewRunAsksForItsKeysAndAResetStartsOver) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    tap(trials.sectList().row(1));
    waitWhileBusy();
    tap(trials.resetButton());
    EXPECT_TRUE(tipped(commonText("sects.label.noreset")));

    tap(trials.difficultyButton());
    tap(text(commonText("sects.label.hard")).in(a<SectsPassLayer>()));
    const int keys = getCurrentItemCount(SECT_KEY_ITEM);
    tap(trials.enterButton());
    // The key question is one pale centred text, a little smaller than the alerts' own; the reset one is white.
    const auto& keyQuestion =
        dynamic_cast<const Label&>(waitFor(text(commonText("sects.label.costYaoshi", "", 3)).in(a<InkAlertLayer>())));
    EXPECT_EQ(keyQuestion.color(), TEXT_PLAIN);
    EXPECT_EQ(keyQuestion.layout().fontSize, 11.5);
    screenshot("sects/key-question");
    tap("common.label.yes");
    SubSceneLayer& floor = floorShown(1);
    EXPECT_EQ(server.last<Packet_C2S_Subscene_Enter>().difficulty, SECT_HARD);
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), keys - 3) << "the server's deduction";
    EXPECT_EQ(floor.npcOnShow(), 1);
    // The first guardian is fought on its own; the next one waits for a tap.
    waitUntil([] { return findOpen<SingleBattleLayer>() != nullptr; }, 30);
    g_autoFightTip = false;
    beatTheGuardian(1);

    // The second guardian is on show: leaving asks first.
    tap(picture("UI/008.png"));
    tap("common.label.ok");
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_Scene_Leave>(), 0) << "a floor is left without the scene's request";

    SectsPassLayer& again = openTrials();
    tap(again.sectList().row(1));
    waitWhileBusy();
    tap(again.resetButton());
    const auto& resetQuestion =
        dynamic_cast<const Label&>(waitFor(text(commonText("sects.label.reset")).in(a<InkAlertLayer>())));
    EXPECT_EQ(resetQuestion.color(), Color::WHITE);
    EXPECT_EQ(resetQuestion.layout().fontSize, 12);
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_Scene_Reset>().difficulty, SECT_HARD);
    EXPECT_TRUE(tipped(commonText("sects.label.resetSucc")));
    EXPECT_FALSE(SectProgress::isEntered());
    expectSamePurse();
}

// A locked sect can be chosen: it shows its picture, level and rewards, and only the door refuses it. The sect on show
// asks nothing again, nobody having passed it leaves its report off, and the difficulty redraws the rewards but keeps
// the first passer that was asked for.
TEST_F(SectsJourney, ALockedSectShowsItsDetailsAndTheDifficultyKeepsTheFirstPasser) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    ASSERT_FALSE(SectProgress::canEnterTheSects(3));
    tap(trials.sectList().row(3));
    waitWhileBusy();
    EXPECT_EQ(g_sectSelection.currentSelectedIndex, 3);
    EXPECT_EQ(server.last<Packet_C2S_Sects_Query_Firstpass>().sect_id, 3);
    const int level = g_sectsConfig->list.at(3).level;
    EXPECT_TRUE(shows(picture("UI/tzmp_3.jpg").in(trials)));
    EXPECT_TRUE(shows(text(commonText("sects.label.levelLimit2", level)).in(trials)));
    EXPECT_TRUE(shows(text("1500000").in(a<ItemButton>().in(trials))));
    const auto reportButton = [this, &trials] {
        return waitFor(text("boss.label.fightMethod").in(trials)).findAncestor<Button>();
    };
    EXPECT_FALSE(reportButton()->isEnabled()) << "nobody has passed the third sect";
    const std::size_t asked = server.count<Packet_C2S_Sects_Query_Firstpass>();
    tap(trials.sectList().row(3));
    advance(0.5);
    EXPECT_EQ(server.count<Packet_C2S_Sects_Query_Firstpass>(), asked) << "the sect on show";
    tap(trials.enterButton());
    EXPECT_TRUE(tipped(commonText("SECTS_2_2", level)));
    EXPECT_FALSE(shows("common.label.yes"));
    EXPECT_EQ(server.count<Packet_C2S_Subscene_Enter>(), 0U);

    tap(trials.sectList().row(1));
    waitWhileBusy();
    ASSERT_TRUE(g_sectsFirstPass.info && !g_sectsFirstPass.info->name.empty());
    const std::string passer = g_sectsFirstPass.info->name;
    EXPECT_TRUE(reportButton()->isEnabled());
    EXPECT_TRUE(shows(text(commonText("sects.label.levelLimit", g_sectsConfig->list.at(1).level)).in(trials)));
    EXPECT_TRUE(shows(text("500000").in(a<ItemButton>().in(trials))));
    const std::size_t beforeHard = server.count<Packet_C2S_Sects_Query_Firstpass>();
    tap(trials.difficultyButton());
    tap(text(commonText("sects.label.hard")).in(trials));
    advance(0.5);
    EXPECT_EQ(server.count<Packet_C2S_Sects_Query_Firstpass>(), beforeHard) << "the difficulty asks no first pass";
    EXPECT_TRUE(shows(text("1000000").in(a<ItemButton>().in(trials))));
    EXPECT_FALSE(shows(text("500000").in(a<ItemButton>().in(trials))));
    EXPECT_TRUE(shows(containing(passer).in(trials)));
    EXPECT_TRUE(trials.hangUpButton().isEnabled()) << "the first sect is passed in both modes";
}

// The close button is the round back button of the other screens, drawn round, and leads back to the city.
TEST_F(SectsJourney, TheRoundCloseButtonLeadsBackToTheCity) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    const Target closer = picture("UI/ui_7_56_1.png").in(trials);
    const Rect shape = closer.all().at(0)->screenBounds();
    EXPECT_DOUBLE_EQ(shape.width, shape.height);
    tap(closer);
    waitFor<SceneLayer>();
}

// The keys that the server takes show at once on the trials, down to none once the last of them are gone; a cost of
// another kind leaves the line as it was.
TEST_F(SectsJourney, TheKeysLineFollowsTheKeysTakenWhileTheTrialsAreOpen) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    const int keys = getCurrentItemCount(SECT_KEY_ITEM);
    ASSERT_GT(keys, 1);
    const auto keysLine = [](int count) {
        return text(joinWords({commonText("sects.label.todayTimes"), std::to_string(count)}));
    };
    const auto take = [this](SceneCost cost, int model, int num) {
        push(Packet_S2C_Scene_Dec_Resource{0, static_cast<std::int8_t>(cost), model, num});
        settle();
    };
    EXPECT_TRUE(shows(keysLine(keys).in(trials)));
    take(SceneCost::Items, SECT_KEY_ITEM, 1);
    EXPECT_TRUE(shows(keysLine(keys - 1).in(trials)));
    take(SceneCost::Money, 0, 10);
    EXPECT_TRUE(shows(keysLine(keys - 1).in(trials)));
    take(SceneCost::Items, SECT_KEY_ITEM, keys - 1);
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), 0);
    EXPECT_TRUE(shows(keysLine(0).in(trials))) << "the last keys took the stack";
}

// The floor's way back to the city is the round corner button of the other maps, whole inside the window.
TEST_F(SectsJourney, TheFloorsWayBackToTheCityLiesWholeInItsCorner) {
    enterGameAsVeteran();
    tap(openTrials().enterButton());
    floorShown(g_sectSelection.currentFloorId);
    const Rect slot = picture("UI/ui_13_3.png").all().at(0)->screenBounds();
    EXPECT_EQ(slot, Rect(SCREEN.width - BACK_TO_CITY_SIZE.width, SCREEN.height - BACK_TO_CITY_SIZE.height,
                         BACK_TO_CITY_SIZE.width, BACK_TO_CITY_SIZE.height));
    tap(picture("UI/008.png"));
}

// A hang-up of a passed sect: its sweeps come on the clock, and finishing it at once costs gold by the minutes left.
TEST_BOTH_EDITIONS(SectsJourney, HangsUpAPassedSectAndFinishesItAtOnce) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    tap(trials.sectList().row(1));
    waitWhileBusy();
    ASSERT_TRUE(trials.hangUpButton().isEnabled());
    tap(trials.hangUpButton());
    SectsHangUpLayer& hangUp = waitFor<SectsHangUpLayer>();
    // Its start, exit, max and close buttons have the sect screen's own pictures.
    for (const char* face : {"UI/ui_7_19_1.png", "UI/ui_7_14_1.png", "UI/ui_7_24_1.png", "UI/ui_5_1_1.png"}) {
        EXPECT_TRUE(shows(picture(face).in(a<SectsHangUpLayer>()))) << face;
    }
    tap("common.label.max");
    EXPECT_TRUE(shows(std::to_string(getCurrentItemCount(SECT_KEY_ITEM))));
    tap("common.label.start");
    EXPECT_EQ(server.last<Packet_C2S_Scene_Hangup_Start>().subscene_start, 1);
    EXPECT_TRUE(hangUp.isRunning());
    advance(2 * SWEEP_SECONDS + 1);
    EXPECT_TRUE(shows(containing(commonText("battle.label.hangUpRewardTitle0") + "2")));
    screenshot("sects/hang-up");

    tap(picture("UI/ui_4_36_1.png"));
    EXPECT_TRUE(shows(containing(commonText("common.alert.askCleanCD"))));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_Scene_Hangup_Acc>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_Scene_Hangup_Stop>(), 1);
    EXPECT_FALSE(hangUp.isRunning());
    EXPECT_TRUE(shows("battle.label.hangUpEnd"));
    // The sweeps left come as one reward, whose tips leave the list of results in sight.
    advance(0.5);
    EXPECT_THAT(coverFaults(hangUp, {&runningScene(), &director().overlay()}), IsEmpty());
    expectSamePurse();
    expectSameItems();
}

// The keys bound the count of sweeps: three a sweep in hard mode, one in normal, whatever is typed.
TEST_BOTH_EDITIONS(SectsJourney, TheKeysBoundTheSweepsOfAHangUp) {
    enterGameAsVeteran();
    // Five keys are left, on both sides.
    const int spent = getCurrentItemCount(SECT_KEY_ITEM) - 5;
    ASSERT_TRUE(server.player().state<sandbox::Inventory>().consumeModel(SECT_KEY_ITEM, spent));
    setCurrentItemCountByModelId(SECT_KEY_ITEM, -spent);
    SectsHangUpLayer::show(1, SECT_HARD);
    waitFor<SectsHangUpLayer>();
    // The screen's difficulty is the one the hang-up works with: its sweeps count by it, even once it has closed.
    EXPECT_EQ(g_sectCurrentHard, SECT_HARD);
    tap("common.label.max");
    EXPECT_EQ(waitFor<EditBox>().text(), "1");
    EXPECT_TRUE(shows("3"));
    EXPECT_TRUE(shows("00:02:00"));

    tap(text(commonText("sects.label.hard")).in(a<SectsHangUpLayer>()));
    tap(text(commonText("sects.label.normal")).in(a<SectsHangUpLayer>()));
    EXPECT_EQ(g_sectCurrentHard, SECT_NORMAL);
    type(a<EditBox>(), "9999");
    EXPECT_EQ(waitFor<EditBox>().text(), "5");
    EXPECT_TRUE(shows("00:10:00"));
    // A count typed down to none keeps the keys' colour while it is typed; at the end it falls back to one sweep.
    SectsHangUpLayer& form = waitFor<SectsHangUpLayer>();
    const Color enough = form.keyCostLabel().color();
    tap(a<EditBox>());
    director().pressKey(Key::End);
    director().pressKey(Key::Backspace);
    director().typeText("0");
    settle();
    EXPECT_EQ(form.keyCostLabel().text(), "0");
    EXPECT_EQ(form.keyCostLabel().color(), enough);
    director().clearTextFocus();
    settle();
    EXPECT_EQ(waitFor<EditBox>().text(), "1");
    EXPECT_EQ(form.keyCostLabel().text(), "1");
    type(a<EditBox>(), "9999");
    tap("common.label.start");
    EXPECT_EQ(server.last<Packet_C2S_Scene_Hangup_Start>().times, 5);
    EXPECT_EQ(server.last<Packet_C2S_Scene_Hangup_Start>().difficulty, SECT_NORMAL);
    tap(text(commonText("sects.label.normal")).in(a<SectsHangUpLayer>()));
    EXPECT_FALSE(shows(commonText("sects.label.hard"))) << "no chooser while running";
}

// The form's captions keep the size of its values: none is shrunk to fit the room before them.
TEST_BOTH_EDITIONS(SectsJourney, TheHangUpsCaptionsStandAtFullSize) {
    enterGameAsVeteran();
    SectsHangUpLayer::show(1, SECT_NORMAL);
    waitFor<SectsHangUpLayer>();
    for (const char* key : {"sects.label.sects", "sects.label.hard1", "battle.label.times", "sects.label.costKey",
                            "battle.label.expectDate", "battle.label.harvest"}) {
        const auto* caption =
            dynamic_cast<const Label*>(text(joinWords({commonText(key), ":"})).in(a<SectsHangUpLayer>()).find());
        ASSERT_NE(caption, nullptr) << key;
        EXPECT_EQ(caption->layout().fontSize, 10) << caption->text();
    }
}

// Each chooser drops a dark list of 116 by 123 units that stays inside the form's frame.
TEST_BOTH_EDITIONS(SectsJourney, TheHangUpsChoosersDropListsOfTheirFullSize) {
    enterGameAsVeteran();
    SectsHangUpLayer::show(1, SECT_NORMAL);
    SectsHangUpLayer& form = waitFor<SectsHangUpLayer>();
    for (const std::string& chooser : {g_sectsConfig->list.find(1)->name, commonText("sects.label.normal")}) {
        SCOPED_TRACE(chooser);
        tap(text(chooser).in(a<SectsHangUpLayer>()));
        const Node& list = waitFor(a<ColorLayer>().in(a<SectsHangUpLayer>()));
        EXPECT_EQ(list.size(), (Size{116, 123}));
        EXPECT_LE(list.screenBounds().right(), form.panel().screenBounds().right() - 8);
        if (chooser != commonText("sects.label.normal")) screenshot("sects/hang-up-sect-chooser");
        tap(text(chooser).in(a<SectsHangUpLayer>()));
    }
}

// A hang-up goes on while the player is away; two seconds after the next login its screen opens running, once.
TEST_BOTH_EDITIONS(SectsJourney, AHangUpThatRanWhileAwayOpensAfterTheNextLogin) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    tap(trials.sectList().row(1));
    waitWhileBusy();
    tap(trials.hangUpButton());
    waitFor<SectsHangUpLayer>();
    tap("common.label.max");
    tap("common.label.start");
    const int ordered = server.last<Packet_C2S_Scene_Hangup_Start>().times;
    ASSERT_GE(ordered, 4);
    advance(SWEEP_SECONDS + 1);

    restart();
    advance(SWEEP_SECONDS);
    // The server names the scene of the hang-up before it tells what is left of it.
    std::vector<MessageType> told;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Scene_Offline_Hangup>(
        listener, [&](const auto&) { told.push_back(S2C_SCENE_OFFLINE_HANGUP); });
    s2c_dispatch_all.listen<Packet_S2C_Scene_Offline_Hangup_Info>(
        listener, [&](const auto&) { told.push_back(S2C_SCENE_OFFLINE_HANGUP_INFO); });
    enterGameAsVeteran();
    advance(2.5);
    EXPECT_THAT(told, testing::ElementsAre(S2C_SCENE_OFFLINE_HANGUP, S2C_SCENE_OFFLINE_HANGUP_INFO));
    SectsHangUpLayer& resumed = waitFor<SectsHangUpLayer>();
    EXPECT_TRUE(resumed.isRunning());
    EXPECT_TRUE(shows(commonText("common.label.stop")));
    EXPECT_TRUE(shows(std::to_string(ordered))) << "the sweeps ordered";
    EXPECT_FALSE(g_isOfflineSect.has_value());
    screenshot("sects/hang-up-resumed");
}

// A hang-up found running after a login may have taken every key: its stop button still stops it.
TEST_F(SectsJourney, AHangUpFoundRunningWithNoKeysLeftCanBeStopped) {
    enterGameAsVeteran();
    setCurrentItemCountByModelId(SECT_KEY_ITEM, -getCurrentItemCount(SECT_KEY_ITEM));
    g_isOfflineSect = Packet_S2C_Scene_Offline_Hangup_Info{
        .scene_id = 1, .subscene_id = 1, .difficulty = SECT_HARD, .total_count = 3, .left_count = 2};
    SectsHangUpLayer::offineLineHangup();
    SectsHangUpLayer& resumed = waitFor<SectsHangUpLayer>();
    ASSERT_TRUE(resumed.isRunning());
    EXPECT_EQ(resumed.keyCostLabel().text(), "9");
    EXPECT_TRUE(shows("00:04:00"));
    EXPECT_TRUE(resumed.startOrStopButton().isEnabled());
    tap("common.label.stop");
    EXPECT_EQ(server.count<Packet_C2S_Scene_Hangup_Stop>(), 1);
    EXPECT_FALSE(resumed.isRunning());
    EXPECT_FALSE(resumed.startOrStopButton().isEnabled()) << "idle again, with no key for a sweep";
}

// The keys of a hang-up found running show in the colour of keys enough, whatever it ordered and the bag holds.
TEST_F(SectsJourney, AHangUpFoundRunningShowsItsKeysAsCovered) {
    enterGameAsVeteran();
    for (const int ordered : {3, 0}) {
        g_isOfflineSect = Packet_S2C_Scene_Offline_Hangup_Info{
            .scene_id = 1, .subscene_id = 1, .difficulty = SECT_NORMAL, .total_count = ordered, .left_count = 2};
        SectsHangUpLayer::offineLineHangup();
        SectsHangUpLayer& resumed = waitFor<SectsHangUpLayer>();
        EXPECT_EQ(resumed.keyCostLabel().text(), std::to_string(ordered));
        EXPECT_EQ(resumed.keyCostLabel().color(), (Color{229, 215, 54})) << ordered;
        resumed.removeFromParent();
        settle();
    }
}

// Every difficulty but normal takes a hard sweep's keys, and is named hard: one that the trials do not list too.
TEST_BOTH_EDITIONS(SectsJourney, AHangUpAtADifficultyBeyondTheTwoIsNamedAndChargedAsHard) {
    enterGameAsVeteran();
    constexpr int UNLISTED = 3;
    g_isOfflineSect = Packet_S2C_Scene_Offline_Hangup_Info{
        .scene_id = 1, .subscene_id = 1, .difficulty = UNLISTED, .total_count = 3, .left_count = 2};
    SectsHangUpLayer::offineLineHangup();
    SectsHangUpLayer& resumed = waitFor<SectsHangUpLayer>();
    EXPECT_EQ(resumed.keyCostLabel().text(), "9");
    EXPECT_TRUE(shows(text(commonText("sects.label.hard")).in(resumed)));
    EXPECT_FALSE(shows(text(commonText("sects.label.normal")).in(resumed)));
    settle();
    screenshot("sects/hang-up-beyond-the-two");
}

// The hang-up that ran while away is what the trials' hang-up button opens too, before its own opening after the
// login has come: the sect and the difficulty of that run, running.
TEST_F(SectsJourney, AHangUpThatRanWhileAwayIsWhatTheTrialsOpen) {
    enterGameAsVeteran();
    SectsPassLayer& trials = openTrials();
    tap(trials.sectList().row(1));
    waitWhileBusy();
    g_isOfflineSect = Packet_S2C_Scene_Offline_Hangup_Info{
        .scene_id = 1, .subscene_id = 1, .difficulty = SECT_HARD, .total_count = 3, .left_count = 2};
    g_sectCurrentHard = SECT_HARD;
    tap(trials.hangUpButton());
    SectsHangUpLayer& resumed = waitFor<SectsHangUpLayer>();
    EXPECT_TRUE(resumed.isRunning());
    EXPECT_EQ(resumed.keyCostLabel().text(), "9");
    EXPECT_TRUE(shows("00:04:00"));
    EXPECT_EQ(g_sectCurrentHard, SECT_HARD);
    EXPECT_FALSE(g_isOfflineSect.has_value());
}

// The server's refusals: keys that it does not see refuse the start; a finish that it cannot charge for ends the run
// without a stop, both with the keys' tip and the start button held until the form is filled again; a hang-up that
// it still runs is told, and the form stays as it was.
TEST_BOTH_EDITIONS(SectsJourney, TheServersRefusalsLeaveTheHangUpIdle) {
    enterGameAsVeteran();
    auto& keys = server.player().state<sandbox::Inventory>();
    const int held = keys.countOf(SECT_KEY_ITEM);
    ASSERT_TRUE(keys.consumeModel(SECT_KEY_ITEM, held));
    SectsHangUpLayer::show(1, SECT_NORMAL);
    SectsHangUpLayer& form = waitFor<SectsHangUpLayer>();
    tap("common.label.start");
    EXPECT_TRUE(tipped("sects.label.keyNot"));
    EXPECT_FALSE(form.isRunning());
    EXPECT_FALSE(form.startOrStopButton().isEnabled());

    keys.create(SECT_KEY_ITEM, held);
    tap(text(commonText("sects.label.normal")).in(a<SectsHangUpLayer>()));
    tap(text(commonText("sects.label.normal")).in(a<SectsHangUpLayer>()));
    ASSERT_TRUE(form.startOrStopButton().isEnabled());
    tap("common.label.start");
    ASSERT_TRUE(form.isRunning());
    record().golds = 0;
    tap(picture("UI/ui_4_36_1.png"));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("sects.label.keyNot"));
    EXPECT_FALSE(form.isRunning());
    EXPECT_FALSE(form.startOrStopButton().isEnabled());
    EXPECT_FALSE(shows(picture("UI/ui_4_36_1.png")));
    EXPECT_EQ(server.count<Packet_C2S_Scene_Hangup_Stop>(), 0);

    tap(text(commonText("sects.label.normal")).in(a<SectsHangUpLayer>()));
    tap(text(commonText("sects.label.normal")).in(a<SectsHangUpLayer>()));
    type(a<EditBox>(), "2");
    tap("common.label.start");
    EXPECT_TRUE(tipped("battle.label.repeatHangUp"));
    EXPECT_FALSE(form.isRunning());
    EXPECT_EQ(waitFor<EditBox>().text(), "2");
    EXPECT_TRUE(form.startOrStopButton().isEnabled());
    EXPECT_FALSE(shows("battle.label.hangUpEnd"));

    // Nor does it close a chooser left open: nothing changes before the answer.
    tap(text(commonText("sects.label.normal")).in(a<SectsHangUpLayer>()));
    ASSERT_TRUE(shows(text(commonText("sects.label.hard")).in(a<SectsHangUpLayer>())));
    const int starts = server.count<Packet_C2S_Scene_Hangup_Start>();
    tap("common.label.start");
    settle();
    EXPECT_EQ(server.count<Packet_C2S_Scene_Hangup_Start>(), starts + 1);
    EXPECT_FALSE(form.isRunning());
    EXPECT_TRUE(shows(text(commonText("sects.label.hard")).in(a<SectsHangUpLayer>())));
}

// A finish at once that the server answers once its wait gave up: a refusal tells nothing and the hang-up goes on; one
// that comes after the player stopped leaves the stopped form as it stands, with no second stop.
TEST_F(SectsJourney, AFinishAnsweredAfterItsWaitGaveUpTellsNothing) {
    enterGameAsVeteran();
    SectsHangUpLayer::show(1, SECT_NORMAL);
    SectsHangUpLayer& form = waitFor<SectsHangUpLayer>();
    const auto finishLate = [&](const std::function<void()>& goOn, SceneResult result) {
        tap("common.label.start");
        ASSERT_TRUE(form.isRunning());
        answerAfterThePlayerWentOn<Packet_C2S_Scene_Hangup_Acc>(
            [this] {
                tap(picture("UI/ui_4_36_1.png"));
                tap("common.label.yes");
            },
            3, goOn, Packet_S2C_Scene_Hangup_Acc{{.result = result}});
    };
    finishLate([] {}, SceneResult::RET_SCENE_GOLD_NOT_ENOUGH);
    EXPECT_FALSE(tipped("sects.label.keyNot"));
    EXPECT_TRUE(form.isRunning());
    EXPECT_EQ(server.count<Packet_C2S_Scene_Hangup_Stop>(), 0);

    tap("common.label.stop");
    const auto stopAndType = [this] {
        tap("common.label.stop");
        type(a<EditBox>(), "2");
    };
    finishLate(stopAndType, SceneResult::RET_SCENE_OK);
    EXPECT_EQ(server.count<Packet_C2S_Scene_Hangup_Stop>(), 2);
    EXPECT_FALSE(form.isRunning());
    EXPECT_EQ(waitFor<EditBox>().text(), "2");
}

constexpr int KEYS = 10;

/// A new role that has just reached the sect trials, with a few keys bought: no progress in any sect.
class NewcomerSectsJourney : public SectsJourney {
protected:
    NewcomerSectsJourney() {
        server.playerKind = sandbox::RoleKind::New;
        server.player().state<sandbox::StoryPlace>().moveTo({35, 1});
        record().level = 60;
        record().guid_step = GUIDE_BETWEEN_SERIES;
        record().alliance_id = 1;
        server.player().state<sandbox::Inventory>().create(SECT_KEY_ITEM, KEYS);
    }

    void enter() {
        enterGame();
        if (findOpen<NPCTalkDialog>()) hearOut();
    }

    /// The guardians of a floor of the first sect in normal mode, from the one on show.
    void beatTheFloor(int floor, int from = 1) {
        const std::vector<const SectNpc*> npcs = sectFloorNpcs(1, floor, SECT_NORMAL);
        for (int npc = from; npc <= static_cast<int>(npcs.size()); ++npc) beatTheGuardian(npcs[npc - 1]->id);
    }

    /// The first guardian is fought on its own; with the auto-fight then turned off, the next one waits, and leaving
    /// asks first.
    void beatTheFirstAndLeave(int difficulty) {
        waitUntil([] { return findOpen<SingleBattleLayer>() != nullptr; }, 30);
        g_autoFightTip = false;
        beatTheGuardian(sectFloorNpcs(1, 1, difficulty).front()->id);
        tap(picture("UI/008.png"));
        tap("common.label.ok");
        waitFor<SceneLayer>();
        g_autoFightTip = true;
    }
};

// The first sect from nothing: its first run asks for a key, a floor left half-way is found again where it was, and
// the three floors lead to the reward. The hard mode then asks for three keys. A hang-up of the passed sect, started
// before logging out, runs to its end while the player is away, and the keys and purse agree with the server's after.
TEST_BOTH_EDITIONS(NewcomerSectsJourney, PassesTheFirstSectAndHangsItUpWhileAway) {
    enter();
    SectsPassLayer& trials = openTrials();
    EXPECT_EQ(g_sectSelection.currentSelectedIndex, 1);
    EXPECT_FALSE(trials.hangUpButton().isEnabled()) << "nothing is passed yet";
    screenshot("sects-newcomer/trials");

    tap(trials.enterButton());
    EXPECT_TRUE(shows(containing(commonText("sects.label.costYaoshi", "", 1))));
    tap("common.label.yes");
    SubSceneLayer& first = floorShown(1);
    EXPECT_EQ(first.npcOnShow(), 1);
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), KEYS - 1);
    screenshot("sects-newcomer/floor");
    // Left with the second guardian on show, after a question; found again there without paying again.
    beatTheFirstAndLeave(SECT_NORMAL);
    SectsPassLayer& again = openTrials();
    tap(again.enterButton());
    EXPECT_FALSE(shows(containing(commonText("sects.label.costYaoshi", "", 1)))) << "the run is paid";
    EXPECT_EQ(floorShown(1).npcOnShow(), 2);
    beatTheFloor(1, 2);
    // The last guardian has fallen: leaving still asks. Found again, the cleared floor holds no guardian, and is left
    // without a question.
    tap(picture("UI/008.png"));
    EXPECT_TRUE(shows("battle.alert.leaveStoryIns"));
    tap("common.label.ok");
    waitFor<SceneLayer>();
    tap(openTrials().enterButton());
    SubSceneLayer& cleared = floorShown(1);
    EXPECT_EQ(cleared.opponent(*cleared.npcOnShow()), nullptr);
    tap(picture("UI/008.png"));
    EXPECT_FALSE(shows("battle.alert.leaveStoryIns"));
    waitFor<SceneLayer>();
    tap(openTrials().enterButton());
    floorShown(1);
    Button* transit = findOpen<SubSceneLayer>()->transitPoint(2);
    ASSERT_NE(transit, nullptr);
    ASSERT_TRUE(transit->isVisible());
    tap(*transit);
    advance(4);
    floorShown(2);
    beatTheFloor(2);
    tap(*findOpen<SubSceneLayer>()->transitPoint(3));
    advance(4);
    floorShown(3);
    beatTheFloor(3);
    ASSERT_TRUE(SectProgress::isTheTaskPass(1, SECT_NORMAL));
    Button* box = findOpen<SubSceneLayer>()->rewardBox();
    ASSERT_NE(box, nullptr);
    tap(*box);
    tap(picture("UI/029.png").in(waitFor<RewardLayer>()));
    SectsPassLayer& passed = waitFor<SectsPassLayer>();
    waitWhileBusy();
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_Scene_Get_PassReward>(), 1);
    expectSamePurse();

    // The hard mode is a run of its own, at three keys.
    tap(passed.sectList().row(1));
    waitWhileBusy();
    tap(passed.difficultyButton());
    tap(text(commonText("sects.label.hard")).in(a<SectsPassLayer>()));
    tap(passed.enterButton());
    EXPECT_TRUE(shows(containing(commonText("sects.label.costYaoshi", "", 3))));
    tap("common.label.yes");
    EXPECT_EQ(floorShown(1).npcOnShow(), 1);
    EXPECT_EQ(server.last<Packet_C2S_Subscene_Enter>().difficulty, SECT_HARD);
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), KEYS - 4);
    screenshot("sects-newcomer/hard-floor");
    beatTheFirstAndLeave(SECT_HARD);

    // Two sweeps of the passed sect in normal mode, then away for longer than they take.
    SectsPassLayer& hangUpFrom = openTrials();
    tap(hangUpFrom.sectList().row(1));
    waitWhileBusy();
    tap(hangUpFrom.difficultyButton());
    tap(text(commonText("sects.label.normal")).in(a<SectsPassLayer>()));
    ASSERT_TRUE(hangUpFrom.hangUpButton().isEnabled());
    tap(hangUpFrom.hangUpButton());
    SectsHangUpLayer& hangUp = waitFor<SectsHangUpLayer>();
    type(a<EditBox>(), "2");
    EXPECT_TRUE(shows("00:04:00"));
    tap("common.label.start");
    EXPECT_EQ(server.last<Packet_C2S_Scene_Hangup_Start>().times, 2);
    EXPECT_TRUE(hangUp.isRunning());
    screenshot("sects-newcomer/hang-up");

    restart();
    advance(2 * g_sectsConfig->batchTime + 5);
    enter();
    advance(2.5);
    EXPECT_FALSE(shows(a<SectsHangUpLayer>())) << "a hang-up that ended while away opens nothing";
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), KEYS - 6) << "each sweep takes its key";
    expectSameItems();
    expectSamePurse();
}

// A role without stamina is turned away at the door of the floors, and keeps its key.
TEST_F(NewcomerSectsJourney, ARoleWithoutStaminaIsRefusedTheFloors) {
    record().stamina_cur = 0;
    record().free_stamina = 0;
    enter();
    SectsPassLayer& trials = openTrials();
    tap(trials.enterButton());
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_Subscene_Enter>().subscene_id, 1);
    EXPECT_TRUE(tipped(commonText("battle.label.staminaTip")));
    EXPECT_FALSE(shows(a<SubSceneLayer>()));
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), KEYS);
}

// The first pass of a sect is told in one wording in normal mode and in the other in hard mode.
TEST_F(NewcomerSectsJourney, TheSandboxTellsTheFirstPassOfEachModeInItsOwnWording) {
    enter();
    std::vector<SectsFirstPassKind> kinds;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Sects_Firstpass_Ntf>(
        listener, [&](const auto& notice) { kinds.push_back(notice.fir_type); });
    for (const int difficulty : {SECT_NORMAL, SECT_HARD}) {
        for (const auto& [floorId, floor] : g_sectsConfig->list.at(1).scene) {
            send(Packet_C2S_Subscene_Enter{SCENE_SECT_TRIALS, 1, floorId, static_cast<std::int8_t>(difficulty)});
            for (const SectNpc* npc : sectFloorNpcs(1, floorId, difficulty)) {
                send(Packet_C2S_Scene_PK_Npc{SCENE_SECT_TRIALS, npc->id});
            }
            settle();
        }
    }
    EXPECT_THAT(kinds, testing::ElementsAre(SectsFirstPassKind::Sect, SectsFirstPassKind::Broadcast));
    EXPECT_TRUE(shows(containing(commonText("sects.label.hard")))) << "the chat line of the hard mode's pass";
}

// The first passes are each edition's own: a Vietnamese login on the same sandbox sees a scripted player of its own
// edition hold the first sect, not the one whom the Chinese edition was told of.
TEST_F(NewcomerSectsJourney, EachEditionKeepsItsOwnFirstPasses) {
    enter();
    std::vector<std::string> passers;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Sects_Query_Firstpass>(
        listener, [&](const auto& reply) { passers.push_back(reply.info.name); });
    for (const Edition edition : {Edition::Chinese, Edition::Vietnamese}) {
        server.session().edition = edition;
        send(Packet_C2S_Sects_Query_Firstpass{1, SECT_NORMAL});
        settle();
    }
    EXPECT_THAT(passers, testing::ElementsAre(sandbox::otherPlayers(Edition::Chinese).at(SECT_NORMAL).charac_name,
                                              sandbox::otherPlayers(Edition::Vietnamese).at(SECT_NORMAL).charac_name));
}

// Nothing asks for a guardian's guide, but the sandbox answers it as a server would: the scripted players who have
// beaten that guardian, each with a report; none for a guardian that the floor does not have.
TEST_F(NewcomerSectsJourney, TheSandboxAnswersAGuardiansGuide) {
    enter();
    std::vector<Packet_S2C_Sects_Get_Npc_Guide> guides;
    std::vector<SceneResult> entries;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Scene_Enter>(listener,
                                                    [&](const auto& reply) { entries.push_back(reply.result); });
    s2c_dispatch_all.listen<Packet_S2C_Sects_Get_Npc_Guide>(listener,
                                                            [&](const auto& guide) { guides.push_back(guide); });
    const int guardian = sectFloorNpcs(1, 1, SECT_NORMAL).front()->id;
    send(Packet_C2S_Sects_Get_Npc_Guide{1, SECT_NORMAL, 1, guardian});
    send(Packet_C2S_Sects_Get_Npc_Guide{1, SECT_NORMAL, 1, -1});
    send(Packet_C2S_Scene_Enter{});
    settle();
    ASSERT_EQ(guides.size(), 2U);
    ASSERT_FALSE(guides[0].entries.empty());
    EXPECT_LE(guides[0].entries.size(), MAX_REPORT_SIZE);
    for (const SectsNpcGuideEntry& entry : guides[0].entries) {
        EXPECT_FALSE(entry.charac_name.empty());
        EXPECT_NE(entry.report_id, 0);
    }
    EXPECT_TRUE(guides[1].entries.empty());
    EXPECT_THAT(entries, testing::ElementsAre(SceneResult::RET_SCENE_NO_SUCH_SCENE)) << "a bare entry names no scene";
}

}  // namespace
}  // namespace ink::test
