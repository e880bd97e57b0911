#include "game/formulas/travelBoard.h"
#include "game/protocol/protocol_c2s_travel.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/travel/TravelBossLayer.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelMeditationLayer.h"
#include "game/screens/travel/TravelPopups.h"
#include "game/screens/travel/TravelPostLayer.h"
#include "game/screens/travel/TravelTreasureLayer.h"
#include "game/screens/welfare/RewardLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "sandbox/Belongings.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// A new role on the board for the first time: it starts at the escort master with a full store of action points,
/// and the sandbox's throws are scripted.
class NewcomerTravelJourney : public Journey {
protected:
    /// Just far enough in the story for the board to open.
    NewcomerTravelJourney() {
        server.player().state<sandbox::StoryPlace>().moveTo({35, 1});
        record().level = 60;
        record().guid_step = GUIDE_BETWEEN_SERIES;
        record().alliance_id = 1;
    }

    TravelLayer& openBoard() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/469_1.png").in(a<DailyLayer>()));
        TravelLayer& board = waitFor<TravelLayer>();
        waitWhileBusy();
        advance(1);
        return board;
    }

    int cell() const { return travelState.info->current_grid_id; }
    int points() const { return travelState.info->current_action_points; }

    void watchFight() {
        waitFor<SingleBattleLayer>();
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
    }

    /// A throw, the walk, and what the cell then opens, answered as a player would: every box opened, every talk
    /// heard, every seat and boss fought once.
    void roll(TravelLayer& board) {
        const int before = points();
        tap(board.diceButton());
        advance(0.2);
        waitWhileBusy();
        advance(2.2);
        waitWhileBusy();
        advance(0.5);
        if (points() != before - 1) screenshot("travel-newcomer/stuck");
        ASSERT_EQ(points(), before - 1) << "a throw takes one action point, at cell " << cell();
        EXPECT_TRUE(shows(commonText("TRAVEL_36", points(), g_travel->maxActionPoints)));
        answerCell();
        waitWhileBusy();
    }

    /// Whatever the cell has opened, from the top: its panel, then a talk under it.
    void answerCell() {
        if (auto* box = findOpen<TravelTreasureLayer>()) {
            tap(box->openButton());
            waitWhileBusy();
            waitUntilGone(a<TravelTreasureLayer>());
        }
        if (auto* seat = findOpen<TravelMeditationLayer>()) {
            if (!seatTaken && shows(*seat->actionButton())) {
                seatTaken = true;
                const bool held = !travelState.findCell(cell())->info.meditation_info->name.empty();
                tap(*seat->actionButton());
                waitWhileBusy();
                // Another's seat is fought for.
                if (held) watchFight();
                EXPECT_EQ(travelState.findCell(cell())->info.meditation_info->name, g_leadHero.rolename);
            }
            if (findOpen<TravelMeditationLayer>()) tapClose(a<TravelMeditationLayer>());
        }
        if (auto* boss = findOpen<TravelBossLayer>(); boss && !bossFought) {
            screenshot("travel-newcomer/boss");
            tap(boss->attackButton());
            watchFight();
            bossFought = true;
        }
        if (findOpen<TravelBossLayer>()) tapClose(a<TravelBossLayer>());
        if (findOpen<TravelPostLayer>()) {
            screenshot("travel-newcomer/inn");
            innSeen = true;
            tapClose(a<TravelPostLayer>());
        }
        if (auto* chest = findOpen<TravelPassChest>()) {
            advance(0.6);
            tap(chest->chest());
            tap(picture("UI/029.png").in(waitFor<RewardLayer>()));
            waitWhileBusy();
            advance(1);
            lapEnded = true;
        }
        if (findOpen<NPCTalkDialog>()) {
            tap(a<NPCTalkDialog>());
            waitWhileBusy();
        }
        // A talk with the escort master may open the cell's panel again.
        if (findOpen<TravelBossLayer>()) tapClose(a<TravelBossLayer>());
        waitWhileBusy();
    }

    bool seatTaken = false, bossFought = false, innSeen = false, lapEnded = false;
};

// From the escort master along the board to the bandits' fort: goods taken, a box, a talk, a seat seized, an inn and
// the boss; a robbery elsewhere is told in the chat; the board is left and found again as it was, and with no action
// points left the dice send nothing.
TEST_BOTH_EDITIONS(NewcomerTravelJourney, WalksTheBoardToTheFortAndRunsOutOfPoints) {
    enterGame();
    // The story's talk greets the role first.
    if (findOpen<NPCTalkDialog>()) hearOut();
    TravelLayer& board = openBoard();
    EXPECT_EQ(cell(), 1);
    EXPECT_EQ(points(), g_travel->maxActionPoints);
    EXPECT_EQ(server.count<Packet_C2S_Travel_AcceptGoods>(), 1) << "the escort master offers goods at once";
    tap(waitFor<NPCTalkDialog>());
    waitWhileBusy();
    EXPECT_TRUE(travelState.info->status.has(TravelStatus::ESCORTING));
    screenshot("travel-newcomer/start");

    for (int throws = 0; cell() < 24 && throws < 20 && !HasFatalFailure(); ++throws) roll(board);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(cell(), 24);
    EXPECT_TRUE(seatTaken);
    EXPECT_TRUE(innSeen);
    EXPECT_TRUE(bossFought);
    EXPECT_FALSE(travelState.info->status.has(TravelStatus::ESCORTING)) << "delivered at the goods' end";

    // The others rob now and then; the chat tells of it with a link to the fight.
    const std::size_t lines = g_chatMsg.size();
    advance(21);
    ASSERT_GT(g_chatMsg.size(), lines);
    screenshot("travel-newcomer/robbery-told");

    // Left and entered again: the same cell, the same points.
    const int here = cell(), left = points();
    tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
    waitWhileBusy();
    waitFor<SceneLayer>();
    TravelLayer& again = openBoard();
    answerCell();
    EXPECT_EQ(cell(), here);
    EXPECT_EQ(points(), left);
    EXPECT_NEAR(again.avatar().position().x, TravelLayer::getHeroPosition(here).x, 0.01);

    // The last points are thrown, through the lap's end and on from its start; then the dice say so and ask
    // nothing.
    for (int throws = 0; points() > 0 && throws < 40 && !HasFatalFailure(); ++throws) roll(again);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(lapEnded);
    ASSERT_EQ(points(), 0);
    const int throws = server.count<Packet_C2S_Travel_Dice>();
    tap(again.diceButton());
    EXPECT_TRUE(tipped("TRAVEL_35"));
    EXPECT_EQ(server.count<Packet_C2S_Travel_Dice>(), throws);
    screenshot("travel-newcomer/no-points");
    expectSamePurse();
    expectSameItems();
}

}  // namespace
}  // namespace ink::test
