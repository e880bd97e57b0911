#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/travelBoard.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_travel.h"
#include "game/protocol/protocol_s2c_travel.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/BattleField.h"
#include "game/screens/battle/FighterFigure.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/friends/PlayerNameCard.h"
#include "game/screens/map/FunctionNpc.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/travel/TravelBossLayer.h"
#include "game/screens/travel/TravelCells.h"
#include "game/screens/travel/TravelEventLayer.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelMeditationLayer.h"
#include "game/screens/travel/TravelPopups.h"
#include "game/screens/travel/TravelPostLayer.h"
#include "game/screens/travel/TravelTreasureLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_travel.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/base/Clock.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

/// How long the sandbox lets a holder sit on a seat.
constexpr double SEAT_SECONDS = 1800;

/// The longest that the others' robber takes to catch up with one of their escorts.
constexpr double ROBBERY_WITHIN = 240;

/// What a cell of the board pays when its reward is taken: the first of its rewards.
const ResourceReward& cellReward(int gridId) {
    return *g_travel->rewards.at(travelGrid(gridId)->rewardsId).reward.begin();
}

/// What digging an empty cell finds when its ground holds something: the first of the grid's finds.
const ResourceReward& digFind(int gridId) {
    return *g_travel->rewards.at(travelGrid(gridId)->digRewardsId).reward.begin();
}

/// The veteran stands on cell 4 with six action points, escorting goods; the sandbox's throws are scripted.
class TravelJourney : public Journey {
protected:
    /// Takes the seat of cell 7 once its holder has sat out his time, with no fight.
    void takeTheFreeSeat(TravelLayer& board) {
        jump(SEAT_SECONDS + 1);
        forceMove(board, 3);
        ASSERT_EQ(cell(), 7);
        tap(*waitFor<TravelMeditationLayer>().actionButton());
        tap("common.label.ok");
        waitWhileBusy();
    }

    TravelJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    /// Without dig and action cards, so that gold pays and the board asks first.
    void spendCards() {
        auto& bag = server.player().state<sandbox::Inventory>();
        for (const int card : {TravelLayer::DIG_CARD, TravelLayer::ACTION_CARD}) {
            ASSERT_TRUE(bag.consumeModel(card, bag.countOf(card)));
        }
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

    /// The walk and the arrival that follow an accepted throw.
    void walk() {
        advance(0.2);
        waitWhileBusy();
        advance(2.2);
        waitWhileBusy();
        advance(0.5);
    }

    void roll(TravelLayer& board) {
        tap(board.diceButton());
        walk();
    }

    void forceMove(TravelLayer& board, int point) {
        tap(board.forcedMoveButton());
        tap(waitFor<TravelForcedMove>().numberButton(point));
        walk();
    }

    void watchFight() {
        waitFor<SingleBattleLayer>();
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
    }
};

TEST_BOTH_EDITIONS(TravelJourney, RollsTheDiceAcrossTheBoardThroughAnEscortAndAnInn) {
    spendCards();
    enterGame();
    TravelLayer& board = openBoard();
    EXPECT_EQ(server.count<Packet_C2S_EnterTravel>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_TravelInfo>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridInfo>().end_id, 60);
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridPlayers>().grid_id, 4);
    // Every cell of the table is drawn, the last one too, and the figure carries its goods.
    ASSERT_TRUE(board.cells().isDrawn());
    EXPECT_NE(board.cells().tileOf(travelLastGridId()), nullptr);
    EXPECT_EQ(server.count<Packet_C2S_Travel_AcceptGoods>(), 0) << "goods are carried already";
    EXPECT_TRUE(shows(commonText("TRAVEL_36", 6, 30)));
    EXPECT_NE(board.cells().goodsMarkOf(15), nullptr) << "the goods' end is marked while goods are carried";
    EXPECT_EQ(board.cells().goodsMarkOf(2), nullptr);
    EXPECT_EQ(board.players().shownNames().back(), g_leadHero.rolename) << "the own row comes last";
    screenshot("travel/board");

    // A tapped cell lists its players: a name with rounds carries the board's own badge.
    tap(*board.cells().tileOf(7));
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridPlayers>().grid_id, 7);
    // The selection frame follows to the tapped cell, drawn over the tiles, which would hide it.
    const Node& frame = *board.cells().selection();
    EXPECT_NEAR(frame.position().x, TravelLayer::getHeroPosition(7).x, 0.01);
    const std::vector<Node*> strip = board.cells().children();
    EXPECT_GT(std::ranges::find(strip, &frame), std::ranges::find(strip, board.cells().tileOf(7)->parent()));
    EXPECT_TRUE(shows(picture("UI/ui_4_216_1.png").in(a<TravelPlayerList>())));
    EXPECT_FALSE(shows(picture("UI/ui_4_183_1.png").in(a<TravelPlayerList>())));
    screenshot("travel/cell-players");
    tap(*board.cells().tileOf(4));
    EXPECT_EQ(board.players().shownNames().back(), g_leadHero.rolename);

    // The event log: a line with another player opens that player's card, and a fight offers its replay.
    tap(board.eventLogButton());
    waitWhileBusy();
    auto& log = waitFor<TravelEventLayer>();
    EXPECT_EQ(server.count<Packet_C2S_Travel_Events>(), 1);
    EXPECT_TRUE(shows(text(inBrackets(commonText("TRAVEL_7_1"))).in(a<TravelEventLayer>())));
    screenshot("travel/log");
    tap(containing(travelState.events->back().player->name).in(a<TravelEventLayer>()));
    EXPECT_TRUE(shows(a<PlayerNameCard>()));
    tapAt({240, 300});
    tap(text("common.label.close").in(log));
    waitUntilGone(a<TravelEventLayer>());

    // A throw of 2 walks to the encounter, whose talk gives its reward whether tapped or closed.
    roll(board);
    EXPECT_EQ(server.last<Packet_C2S_Travel_Dice>().dice_type, 0);
    EXPECT_EQ(cell(), 6);
    EXPECT_EQ(server.count<Packet_C2S_Travel_ArriveDest>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridPlayers>().grid_id, 6);
    EXPECT_TRUE(shows(commonText("TRAVEL_36", 5, 30)));
    EXPECT_NEAR(board.avatar().position().x, TravelLayer::getHeroPosition(6).x, 0.01);
    waitFor<NPCTalkDialog>();
    screenshot("travel/encounter");
    {
        // The hint to go on keeps off the talk box's frame and the fret in its corner, whose letters reach its ends.
        constexpr double CORNER_FRET = 15.5, FRAME = 4.5;
        const Rect talkBox = picture("UI/ui_13_7.png").in(a<NPCTalkDialog>()).find()->screenBounds();
        const auto* hint = dynamic_cast<const Label*>(text("common.label.continue").in(a<NPCTalkDialog>()).find());
        ASSERT_NE(hint, nullptr);
        const Rect letters = hint->toScreenTransform()(hint->letterArea());
        EXPECT_LE(letters.right(), talkBox.right() - CORNER_FRET);
        EXPECT_GE(letters.y, talkBox.y + FRAME);
    }
    const double beforeEncounter = g_leadHero.money;
    tapClose(a<NPCTalkDialog>());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridReward>().reward_type, 3);
    EXPECT_EQ(travelState.info->operate_num, 0) << "an encounter's reward is no action on the cell";
    // It pays the travel money that its talk speaks of, the first of the cell's rewards.
    EXPECT_EQ(g_leadHero.money, beforeEncounter + cellReward(6).money);
    expectSamePurse();

    // Tapping a distant building only says so.
    tap(*board.cells().objectOf(7));
    EXPECT_TRUE(tipped("TRAVEL_38"));

    // Action points for gold: asked first, and the price steps with each purchase.
    const double golds = g_leadHero.golds;
    tap(board.addActionButton());
    EXPECT_TRUE(shows(containing(goldAmount(travelActionPointPrice(2)))));
    screenshot("travel/buyPoints");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_Travel_AddActionPoint>().add_action_type, TravelActionPurchase::Gold);
    EXPECT_EQ(travelState.info->current_buy_action_times, 3);
    EXPECT_TRUE(shows(commonText("TRAVEL_36", 10, 30)));
    EXPECT_EQ(g_leadHero.golds, golds - travelActionPointPrice(2));

    // A forced move of 3 to an empty cell, where the hint shows the dig; gold pays after the question.
    forceMove(board, 3);
    EXPECT_EQ(server.last<Packet_C2S_Travel_Dice>().dice_type, 3);
    EXPECT_EQ(cell(), 9);
    EXPECT_TRUE(board.showsDigHint());
    // What it finds is what the grid's ground holds, and is paid.
    const ResourceReward& find = digFind(9);
    ASSERT_FALSE(find.item.empty());
    const int foundBefore = getCurrentItemCount(find.item.at(0).id);
    const int antecedentsBefore = g_leadHero.antecedents;
    const double beforeDig = g_leadHero.golds;
    tap(board.digButton());
    EXPECT_TRUE(shows(containing(goldAmount(g_travel->digCost))));
    EXPECT_TRUE(shows("common.alert.notip"));
    screenshot("travel/digAsk");
    tap("common.label.yes");
    advance(1);
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_Travel_Dig>(), 1);
    EXPECT_TRUE(tipped("TRAVEL_32"));
    EXPECT_FALSE(board.showsDigHint());
    EXPECT_EQ(g_leadHero.golds, beforeDig - g_travel->digCost);
    EXPECT_EQ(getCurrentItemCount(find.item.at(0).id), foundBefore + find.item.at(0).count);
    EXPECT_EQ(g_leadHero.antecedents, antecedentsBefore + find.antecedent);
    expectSamePurse();
    expectSameItems();
    tap(board.digButton());
    EXPECT_TRUE(tipped("TRAVEL_84"));
    EXPECT_EQ(server.count<Packet_C2S_Travel_Dig>(), 1) << "a second dig on the cell sends nothing";

    // The treasure left unopened is claimed all the same.
    roll(board);
    EXPECT_EQ(cell(), 10);
    waitFor<TravelTreasureLayer>();
    screenshot("travel/treasure");
    const ItemReward& boxed = cellReward(10).item.at(0);
    const int boxedBefore = getCurrentItemCount(boxed.id);
    tapClose(a<TravelTreasureLayer>());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridReward>().reward_type, 2);
    EXPECT_FALSE(shows(a<TravelTreasureLayer>()));
    EXPECT_EQ(getCurrentItemCount(boxed.id), boxedBefore + boxed.count) << "the box holds the cell's reward";
    expectSamePurse();
    expectSameItems();

    // Through a resource cell, which gives a card, and an encounter, to the goods' end.
    const int robCards = getCurrentItemCount(TravelLayer::ROB_CARD);
    roll(board);
    EXPECT_EQ(cell(), 12);
    EXPECT_TRUE(tipped("TRAVEL_1_1"));
    EXPECT_EQ(getCurrentItemCount(TravelLayer::ROB_CARD), robCards + 1);
    // An encounter's talk tapped, rather than closed, gives its reward as well.
    const int claims = server.count<Packet_C2S_Travel_GetGridReward>();
    roll(board);
    EXPECT_EQ(cell(), 13);
    tap(waitFor<NPCTalkDialog>());
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_Travel_GetGridReward>(), claims + 1);
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridReward>().reward_type, 3);
    const double beforeDelivery = g_leadHero.money;
    const int antecedentsBeforeDelivery = g_leadHero.antecedents;
    roll(board);
    EXPECT_EQ(cell(), 15);
    EXPECT_TRUE(tipped("TRAVEL_6"));
    // The goods' end pays for the goods, as the rules say.
    EXPECT_EQ(g_leadHero.money, beforeDelivery + cellReward(15).money);
    EXPECT_EQ(g_leadHero.antecedents, antecedentsBeforeDelivery + cellReward(15).antecedent);
    expectSamePurse();
    EXPECT_FALSE(travelState.info->status.has(TravelStatus::ESCORTING));
    EXPECT_EQ(board.cells().goodsMarkOf(15), nullptr);
    EXPECT_NE(board.cells().goodsMarkOf(2), nullptr) << "the escort master waits again";
    screenshot("travel/delivered");

    // On to an inn that another holds, which takes its toll.
    const double beforeToll = g_leadHero.money;
    forceMove(board, 3);
    EXPECT_EQ(cell(), 18);
    const TravelBuilding& inn = *travelGrid(18)->obj;
    EXPECT_TRUE(tipped(commonText("TRAVEL_55_1", inn.name, formatWhole(inn.innTax), inn.name)));
    EXPECT_EQ(g_leadHero.money, beforeToll - inn.innTax) << "the toll told is the toll taken";
    expectSamePurse();
    // Its panel offers it for money, and stays open after the purchase, with the new holder.
    auto& innPanel = waitFor<TravelPostLayer>();
    screenshot("travel/inn");
    const double money = g_leadHero.money;
    const int price = travelState.currentCell()->info.inn_info->buyCost;
    tap(*innPanel.buyButton());
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_Travel_BuyInn>(), 1);
    EXPECT_TRUE(tipped("TRAVEL_61"));
    EXPECT_FALSE(shows(*innPanel.buyButton()));
    EXPECT_TRUE(shows(text(g_leadHero.rolename).in(a<TravelPostLayer>())));
    EXPECT_EQ(g_leadHero.money, money - price);
    tapClose(a<TravelPostLayer>());
    waitUntilGone(a<TravelPostLayer>());
    // Opened again, the inn the player now holds offers nothing to buy.
    TravelPostLayer::show();
    EXPECT_EQ(waitFor<TravelPostLayer>().buyButton(), nullptr);
    tapClose(a<TravelPostLayer>());

    // Another empty cell holds nothing: the dig is paid and says so.
    forceMove(board, 2);
    ASSERT_EQ(cell(), 20);
    const double beforeEmptyDig = g_leadHero.golds;
    const int antecedentsBeforeEmpty = g_leadHero.antecedents;
    tap(board.digButton());
    tap("common.label.yes");
    advance(1);
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_Travel_Dig>(), 2);
    EXPECT_TRUE(tipped("TRAVEL_31"));
    EXPECT_FALSE(tipped("TRAVEL_32"));
    EXPECT_EQ(g_leadHero.golds, beforeEmptyDig - g_travel->digCost);
    EXPECT_EQ(g_leadHero.antecedents, antecedentsBeforeEmpty);
    expectSamePurse();
    expectSameItems();

    tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_ExitTravel>(), 1);
    waitFor<SceneLayer>();
}

TEST_BOTH_EDITIONS(TravelJourney, RobsAnEscortAndEndsALapWithItsReward) {
    enterGame();
    TravelLayer& board = openBoard();

    // With the action card in the bag, points are bought without a question.
    const int actionCards = getCurrentItemCount(TravelLayer::ACTION_CARD);
    tap(board.addActionButton());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_Travel_AddActionPoint>().add_action_type, TravelActionPurchase::Card);
    EXPECT_EQ(getCurrentItemCount(TravelLayer::ACTION_CARD), actionCards - 1);

    // Cell 10 holds a protected escort: the board refuses at once, as it does the own row.
    forceMove(board, 6);
    ASSERT_EQ(cell(), 10);
    // Its box, opened, plays its opening and goes.
    tap(waitFor<TravelTreasureLayer>().openButton());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridReward>().reward_type, 2);
    waitUntilGone(a<TravelTreasureLayer>());
    const std::vector<GridPlayer>& here = travelState.cellPlayers->players;
    const auto guarded = std::ranges::find_if(here, [](const GridPlayer& row) {
        return row.status.has(TravelStatus::ROB_PROTECTED) && row.status.has(TravelStatus::ESCORTING);
    });
    ASSERT_NE(guarded, here.end());
    screenshot("travel/players");
    tap(*board.players().robIconOf(guarded->charac_id));
    EXPECT_TRUE(tipped("RESULT_TRAVEL_14"));
    tap(*board.players().robIconOf(g_leadHero.roleid));
    EXPECT_TRUE(tipped("TRAVEL_80"));
    EXPECT_EQ(server.count<Packet_C2S_Travel_RobGoods>(), 0);

    // The goods are delivered on the way; cell 19 holds one who may be robbed, and the fight plays.
    forceMove(board, 5);
    ASSERT_EQ(cell(), 15);
    EXPECT_FALSE(travelState.info->status.has(TravelStatus::ESCORTING));
    forceMove(board, 4);
    ASSERT_EQ(cell(), 19);
    tapClose(waitFor<TravelTreasureLayer>());
    waitWhileBusy();
    const std::vector<GridPlayer>& there = travelState.cellPlayers->players;
    const auto found = std::ranges::find_if(there, [](const GridPlayer& row) {
        return !isOwnTravelRow(row) && row.status.has(TravelStatus::ESCORTING) &&
               !row.status.has(TravelStatus::ROB_PROTECTED);
    });
    ASSERT_NE(found, there.end());
    // The list is asked for again after the robbery, which the world hears of in his name, with his fight.
    const std::int64_t escort = found->charac_id;
    std::vector<Packet_S2C_Travel_RobGoodsNtf> told;
    ReportID fought;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Travel_RobGoodsNtf>(
        listener, [&](const Packet_S2C_Travel_RobGoodsNtf& notice) { told.push_back(notice); });
    s2c_dispatch_all.listen<Packet_S2C_Travel_RobGoods>(
        listener, [&](const Packet_S2C_Travel_RobGoods& reply) { fought = reply.fight_report; });
    // A refusal that has no words of its own is told as an unknown error.
    server.answerWith<Packet_C2S_Travel_RobGoods>(Packet_S2C_Travel_RobGoods{.result = static_cast<TravelResult>(5)});
    tap(*board.players().robIconOf(escort));
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.unknowError"));
    server.restore<Packet_C2S_Travel_RobGoods>();
    tap(*board.players().robIconOf(escort));
    EXPECT_EQ(server.last<Packet_C2S_Travel_RobGoods>().player, escort);
    waitFor<SingleBattleLayer>();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().name, g_leadHero.rolename);
    EXPECT_EQ(told.front().fight_report, fought);
    tap("battle.label.result");
    tap("common.label.conform");
    waitUntilGone(a<SingleBattleLayer>());
    // The robbed player has lost the goods, and may not be robbed again today.
    waitWhileBusy();
    const std::vector<GridPlayer>& after = travelState.cellPlayers->players;
    const auto robbed = std::ranges::find(after, escort, &GridPlayer::charac_id);
    ASSERT_NE(robbed, after.end());
    EXPECT_FALSE(robbed->status.has(TravelStatus::ESCORTING));
    EXPECT_TRUE(robbed->status.has(TravelStatus::ROB_REFUSED));

    // The last cell drops the chest; its reward sends the player back to cell 1, where new goods are offered.
    forceMove(board, 6);
    forceMove(board, 5);
    ASSERT_EQ(cell(), travelLastGridId());
    EXPECT_TRUE(tipped("TRAVEL_85"));
    auto& chest = waitFor<TravelPassChest>();
    advance(0.6);
    screenshot("travel/chest");
    tap(chest.chest());
    waitFor<RewardLayer>();
    screenshot("travel/lapReward");
    // A refused claim leaves the popup, which may now be closed; a later claim is taken.
    server.answerWith<Packet_C2S_Travel_GetPassRewards>(Packet_S2C_Travel_GetPassReward{static_cast<TravelResult>(1)});
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.getFailed"));
    EXPECT_TRUE(shows(waitFor<RewardLayer>().closeButton()));
    server.restore<Packet_C2S_Travel_GetPassRewards>();
    // A claim within three seconds of the last is not sent.
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_Travel_GetPassRewards>(), 1);
    advance(3);
    const int accepts = server.count<Packet_C2S_Travel_AcceptGoods>();
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_Travel_GetPassRewards>(), 2);
    EXPECT_EQ(cell(), 1);
    EXPECT_NEAR(board.avatar().position().x, TravelLayer::getHeroPosition(1).x, 0.01);
    // The jump back is no walk: the selection stays on the last cell.
    ASSERT_NE(board.cells().selection(), nullptr);
    EXPECT_NEAR(board.cells().selection()->position().x, TravelLayer::getHeroPosition(travelLastGridId()).x, 0.01);
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_Travel_AcceptGoods>(), accepts + 1) << "the goods' start asks for goods at once";
    waitFor<NPCTalkDialog>();
    expectSamePurse();
}

// A rob icon refuses in a fixed order, the first refusal alone told: the own row, then no rob card, before either mark
// of the row; a row with both marks is told the first. Only a row that passes them all is asked for.
TEST_F(TravelJourney, TheRobCheckRefusesInItsOrderBeforeAnythingIsSent) {
    enterGame();
    TravelLayer& board = openBoard();
    ASSERT_GT(getCurrentItemCount(TravelLayer::ROB_CARD), 0);
    const std::int64_t own = g_leadHero.roleid, other = own + 1;
    constexpr std::int16_t REFUSED = TravelStatus::ROB_REFUSED, PROTECTED = TravelStatus::ROB_PROTECTED;
    constexpr std::int16_t ESCORTING = TravelStatus::ESCORTING;
    struct Case {
        bool holdsCard;
        std::int64_t roleId;
        std::int16_t status;
        /// Nothing: the robbery is asked for.
        const char* refusal;
    };
    // The cards go after the cases that hold one.
    for (const Case& each : std::vector<Case>{
             {true, own, ESCORTING, "TRAVEL_80"},
             {true, other, REFUSED | ESCORTING, "TRAVEL_63"},
             {true, other, REFUSED | PROTECTED, "TRAVEL_63"},
             {true, other, PROTECTED | ESCORTING, "RESULT_TRAVEL_14"},
             {true, other, ESCORTING, nullptr},
             {false, own, REFUSED, "TRAVEL_80"},
             {false, other, REFUSED | PROTECTED, "TRAVEL_77"},
             {false, other, ESCORTING, "TRAVEL_77"},
         }) {
        if (!each.holdsCard) {
            setCurrentItemCountByModelId(TravelLayer::ROB_CARD, -getCurrentItemCount(TravelLayer::ROB_CARD));
        }
        const std::string name = each.refusal ? each.refusal : "sent";
        const int sent = server.count<Packet_C2S_Travel_RobGoods>();
        tips.clear();
        board.robCheck(each.roleId, {each.status});
        settle();
        if (each.refusal) {
            EXPECT_TRUE(tipped(each.refusal)) << name;
            EXPECT_EQ(server.count<Packet_C2S_Travel_RobGoods>(), sent) << name;
            EXPECT_TRUE(tips.empty()) << name << ": " << fmt::format("{}", fmt::join(tips, " | "));
        } else {
            ASSERT_EQ(server.count<Packet_C2S_Travel_RobGoods>(), sent + 1);
            // The sandbox knows no such player, and refuses.
            EXPECT_EQ(server.last<Packet_C2S_Travel_RobGoods>().player, other);
        }
    }
}

// Without its cells the board still shows its controls, and the player can leave it.
// The action points' words stand clear of the button that adds to them, which reaches into the end of their box.
TEST_BOTH_EDITIONS(TravelJourney, TheActionPointsStandClearOfTheirAddButton) {
    enterGame();
    TravelLayer& board = openBoard();
    const Rect words = board.actionPointsLabel().screenBounds(), button = board.addActionButton().screenBounds();
    EXPECT_GE(button.x - words.right(), 2) << board.actionPointsLabel().text();
}

TEST_BOTH_EDITIONS(TravelJourney, NeighbouringCellsNamesStandApart) {
    enterGame();
    TravelLayer& board = openBoard();
    ASSERT_TRUE(board.cells().isDrawn());
    // The goods' end and the escort's start stand side by side, with a keeper and a master whose names are long in
    // Vietnamese: each name keeps a plate of its own, with board showing between them.
    ASSERT_EQ(board.cells().platesOf(15).size(), 2U);
    ASSERT_EQ(board.cells().platesOf(16).size(), 2U);
    // A corner's unit is the rounding of a picture's edge: a seat holder's plate stands lower, beside the NPC's.
    const auto inside = [](const Node* plate) {
        const Rect bounds = plate->screenBounds();
        return Rect{bounds.x + 1, bounds.y + 1, bounds.width - 2, bounds.height - 2};
    };
    for (int gridId = 1; gridId < travelLastGridId(); ++gridId) {
        for (const Node* plate : board.cells().platesOf(gridId)) {
            for (const Node* next : board.cells().platesOf(gridId + 1)) {
                EXPECT_FALSE(inside(plate).intersects(inside(next)))
                    << "the name plates of cells " << gridId << " and " << gridId + 1 << " run into each other";
            }
        }
    }
    for (const int gridId : {15, 16}) {
        const Node* mark = board.cells().goodsMarkOf(gridId);
        if (mark == nullptr) continue;
        for (const Node* plate : board.cells().platesOf(gridId)) {
            EXPECT_FALSE(inside(mark).intersects(inside(plate)))
                << "the goods' mark of cell " << gridId << " stands over its name";
        }
    }
    for (const Node* figure : a<FunctionNpc>().in(a<TravelCells>()).all()) {
        const auto& plate = static_cast<const FunctionNpc*>(figure)->namePlate();
        for (const Node* name : plate.children()) {
            EXPECT_LE(name->screenBounds().width, plate.screenBounds().width) << "a name wider than its plate";
        }
    }
}

TEST_BOTH_EDITIONS(TravelJourney, LeavesABoardWhoseCellsNeverCame) {
    server.ignore<Packet_C2S_Travel_GetGridInfo>();
    enterGame();
    TravelLayer& board = openBoard();
    EXPECT_FALSE(board.cells().isDrawn());
    // Only the close button is there until the cells come.
    for (const Button* control : {&board.diceButton(), &board.forcedMoveButton(), &board.eventLogButton(),
                                  &board.digButton(), &board.addActionButton()}) {
        EXPECT_FALSE(shows(*control));
    }
    EXPECT_FALSE(shows(picture("UI/ui_4_7_1.png").in(a<TravelLayer>())));
    screenshot("travel/no-cells");
    tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
    waitWhileBusy();
    waitFor<SceneLayer>();
}

// An event log that comes only after the player gave up waiting for it and left the board opens nothing over the city,
// though the store keeps it.
TEST_F(TravelJourney, ALateEventLogOpensNothingOffTheBoard) {
    enterGame();
    TravelLayer& board = openBoard();
    const Packet_S2C_Travel_GetTravelEvents late{.info = {{.time = 1'700'000'000, .type = 4}}};
    answerAfterThePlayerWentOn<Packet_C2S_Travel_Events>([&] { tap(board.eventLogButton()); }, REPLY_TIMEOUT + 1,
                                                         [&] {
                                                             tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
                                                             waitWhileBusy();
                                                             waitFor<SceneLayer>();
                                                         },
                                                         late);
    settle();
    EXPECT_FALSE(shows(a<TravelEventLayer>()));
    ASSERT_TRUE(travelState.events.has_value());
    EXPECT_EQ(travelState.events->size(), 1U);
}

// The replay on a line that also names a player plays the fight alone: the line's card stays shut.
TEST_F(TravelJourney, ALogLinesReplayPlaysItsFightWithoutThePlayersCard) {
    enterGame();
    TravelLayer& board = openBoard();
    tap(board.eventLogButton());
    waitWhileBusy();
    waitFor<TravelEventLayer>();
    tap(text(inBrackets(commonText("TRAVEL_7_1"))).in(a<TravelEventLayer>()));
    waitFor<SingleBattleLayer>();
    EXPECT_FALSE(shows(a<PlayerNameCard>()));
}

// A refused entry opens nothing, also after an accepted one.
TEST_F(TravelJourney, ARefusedEntryOpensNoBoard) {
    enterGame();
    openBoard();
    tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
    waitFor<SceneLayer>();
    waitWhileBusy();
    server.answerWith<Packet_C2S_EnterTravel>(Packet_S2C_Travel_Enter{static_cast<TravelResult>(1)});
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    tap(picture("UI/469_1.png").in(a<DailyLayer>()));
    waitWhileBusy();
    advance(1);
    EXPECT_FALSE(shows(a<TravelLayer>()));
    EXPECT_TRUE(shows(a<SceneLayer>()));
}

// A refused exit keeps the player on the board, which still plays; the next exit leaves.
TEST_F(TravelJourney, ARefusedExitKeepsTheBoardUsable) {
    enterGame();
    TravelLayer& board = openBoard();
    server.answerWith<Packet_C2S_ExitTravel>(Packet_S2C_Travel_Leave{static_cast<TravelResult>(1)});
    tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
    waitWhileBusy();
    advance(1);
    ASSERT_TRUE(shows(a<TravelLayer>()));
    server.restore<Packet_C2S_ExitTravel>();
    roll(board);
    EXPECT_EQ(cell(), 6) << "the board still rolls";
    tapClose(waitFor<NPCTalkDialog>());
    waitWhileBusy();
    tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_ExitTravel>(), 2);
    waitFor<SceneLayer>();
}

// A treasure claimed by closing its box, answered only after the player gave up waiting and asked for the box again,
// opens the box shown meanwhile, which then goes without claiming twice; the box opens no more on that cell. This
// world's treasure cells have no object to tap, so the board's call for a tap on one stands in for it.
TEST_F(TravelJourney, ALateTreasureClaimOpensTheBoxShownMeanwhile) {
    enterGame();
    TravelLayer& board = openBoard();
    forceMove(board, 6);
    ASSERT_EQ(cell(), 10);
    waitFor<TravelTreasureLayer>();
    server.holdReplies();
    tapClose(a<TravelTreasureLayer>());
    advance(REPLY_TIMEOUT + 1);
    board.objCallback(10);
    waitFor<TravelTreasureLayer>();
    server.releaseReplies();
    settle();
    advance(2);
    EXPECT_FALSE(shows(a<TravelTreasureLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_Travel_GetGridReward>(), 1);
    EXPECT_EQ(travelState.info->operate_num, 1);
    board.objCallback(10);
    EXPECT_TRUE(tipped("TRAVEL_39"));
    EXPECT_FALSE(shows(a<TravelTreasureLayer>()));
}

// A refused claim leaves the box looping and counts it as opened: closing then claims nothing more. Asked for again,
// the box opens and, accepted, plays its opening and goes.
TEST_F(TravelJourney, ARefusedTreasureClaimLeavesTheBoxAndClosingClaimsNoMore) {
    enterGame();
    TravelLayer& board = openBoard();
    forceMove(board, 6);
    ASSERT_EQ(cell(), 10);
    server.answerWith<Packet_C2S_Travel_GetGridReward>(Packet_S2C_Travel_GetGridReward{static_cast<TravelResult>(1)});
    tap(waitFor<TravelTreasureLayer>().openButton());
    waitWhileBusy();
    advance(2);
    EXPECT_TRUE(shows(a<TravelTreasureLayer>()));
    EXPECT_EQ(travelState.info->operate_num, 0);
    tapClose(a<TravelTreasureLayer>());
    settle();
    EXPECT_FALSE(shows(a<TravelTreasureLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_Travel_GetGridReward>(), 1) << "the box counts as opened";

    server.restore<Packet_C2S_Travel_GetGridReward>();
    board.objCallback(10);
    tap(waitFor<TravelTreasureLayer>().openButton());
    waitWhileBusy();
    waitUntilGone(a<TravelTreasureLayer>());
    EXPECT_EQ(server.count<Packet_C2S_Travel_GetGridReward>(), 2);
    EXPECT_EQ(travelState.info->operate_num, 1);
}

// A forced move answered only after the player gave up waiting and chose another point has both its answers booked:
// the die shows the later point, which is the one that the server walks, and the board walks once.
TEST_F(TravelJourney, AForcedMoveChosenAgainAfterItsWaitShowsThePointWalked) {
    enterGame();
    TravelLayer& board = openBoard();
    const int from = cell(), points = travelState.info->current_action_points;
    server.holdReplies();
    tap(board.forcedMoveButton());
    tap(waitFor<TravelForcedMove>().numberButton(2));
    advance(REPLY_TIMEOUT + 1);
    tap(board.forcedMoveButton());
    tap(waitFor<TravelForcedMove>().numberButton(3));
    server.releaseReplies();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_Travel_Dice>(), 2);
    EXPECT_TRUE(shows(picture("UI/szl_3.png").in(a<TravelLayer>())));
    EXPECT_FALSE(shows(picture("UI/szl_2.png").in(a<TravelLayer>())));
    walk();
    EXPECT_EQ(server.count<Packet_C2S_Travel_BeginAction>(), 1);
    EXPECT_EQ(cell(), from + 3);
    EXPECT_EQ(travelState.info->current_action_points, points - 2);
    expectSamePurse();
}

// A throw that the server refuses spends nothing and walks nowhere, and the die shows again the face it had before.
TEST_F(TravelJourney, ARefusedThrowGivesTheDieBackAsItWas) {
    enterGame();
    TravelLayer& board = openBoard();
    const auto shownFace = [&] {
        for (int point = 1; point <= 6; ++point) {
            if (shows(picture(fmt::format("UI/szl_{}.png", point)).in(a<TravelLayer>()))) return point;
        }
        return 0;
    };
    const int before = shownFace(), from = cell(), points = travelState.info->current_action_points;
    ASSERT_NE(before, 0);
    server.answerWith<Packet_C2S_Travel_Dice>(Packet_S2C_Travel_Dice{.result = static_cast<TravelResult>(1)});
    for (int throws = 0; throws < 6; ++throws) {
        tap(board.diceButton());
        waitWhileBusy();
        EXPECT_EQ(shownFace(), before);
    }
    EXPECT_EQ(server.count<Packet_C2S_Travel_BeginAction>(), 0);
    EXPECT_EQ(cell(), from);
    EXPECT_EQ(travelState.info->current_action_points, points);
}

// The figure walks 150 units a second, a cell in a third of a second and six cells in two, however far it goes, and
// asks to arrive only once it stands on its cell; from cell 4 these walks end on cells without a panel.
TEST_F(TravelJourney, WalksACellInAThirdOfASecond) {
    enterGame();
    TravelLayer& board = openBoard();
    constexpr double FRAME = 1.0 / 60;
    for (const int cells : {5, 6, 1}) {
        SCOPED_TRACE(cells);
        const int from = cell(), arrivals = server.count<Packet_C2S_Travel_ArriveDest>();
        tap(board.forcedMoveButton());
        tap(waitFor<TravelForcedMove>().numberButton(cells));
        ASSERT_TRUE(board.avatar().isWalking());
        const Point start = board.avatar().position();
        const double began = Clock::now();
        advance(3 * FRAME);
        ASSERT_TRUE(board.avatar().isWalking());
        EXPECT_NEAR((board.avatar().position().x - start.x) / (Clock::now() - began), 150, 1);
        EXPECT_EQ(server.count<Packet_C2S_Travel_ArriveDest>(), arrivals);
        walk();
        EXPECT_EQ(server.count<Packet_C2S_Travel_ArriveDest>(), arrivals + 1);
        EXPECT_EQ(board.avatar().position(), TravelLayer::getHeroPosition(from + cells));
        EXPECT_EQ(cell(), from + cells);
    }
}

// A seat that the cells show as the player's counts down over the board, and a tap on the countdown offers to double
// it; at rate 1 it opens from afar.
TEST_BOTH_EDITIONS(TravelJourney, TheOwnSeatCountsDownAndOffersToDouble) {
    enterGame();
    TravelLayer& board = openBoard();
    EXPECT_FALSE(shows(board.seatButton()));
    constexpr std::int8_t SEAT = 7;
    push(Packet_S2C_Travel_UpdateGridsInfo{
        {.grid_id = SEAT,
         .grid_type = TravelCell::GRID_MEDITATION,
         .meditation_info =
             MeditationInfo{.name = g_leadHero.rolename, .hero = g_leadHero.hero_id, .leftTime = 5, .rate = 1}}});
    EXPECT_TRUE(shows(board.seatButton()));
    EXPECT_TRUE(shows(commonText("TRAVEL_88", "00:00:05")));
    // It reads whole beside the status bar, which lies over the board.
    EXPECT_THAT(coverFaults(board.seatButton(), {&runningScene(), &director().overlay()}), testing::IsEmpty());
    EXPECT_NE(board.cells().seatMarkOf(SEAT), nullptr);
    tap(*board.cells().objectOf(SEAT));
    EXPECT_FALSE(tipped("TRAVEL_38"));
    tapClose(waitFor<TravelMeditationLayer>());

    tap(board.seatButton());
    EXPECT_TRUE(shows(containing(goldAmount(g_travel->meditationDoubleCost))));
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_Travel_DoubleMeditation>(), 1);
    advance(6);
    EXPECT_FALSE(shows(board.seatButton())) << "the countdown goes at zero";
}

// A seat's mark stands over its holder's name and round, which it meets: nothing on the strip is drawn over it, for
// another's doubled seat as for the player's own.
TEST_BOTH_EDITIONS(TravelJourney, ASeatsMarkLiesOverItsHoldersName) {
    enterGame();
    TravelLayer& board = openBoard();
    constexpr std::int8_t SEAT = 7;
    const auto coveringTheMark = [&] {
        std::vector<std::string> over;
        const Node* mark = board.cells().seatMarkOf(SEAT);
        if (mark == nullptr) return std::vector<std::string>{"no mark"};
        bool after = false;
        for (const Node* node : drawingOrder(runningScene())) {
            if (node == mark) after = true;
            const bool paints = !node->picturePath().empty() || !node->shownText().empty();
            bool onStrip = false;
            for (const Node* up = node; up != nullptr && !onStrip; up = up->parent()) onStrip = up == &board.cells();
            if (!after || node == mark || !paints || !onStrip) continue;
            if (node->screenBounds().intersects(mark->screenBounds())) {
                over.push_back(node->shownText().empty() ? node->picturePath() : node->shownText());
            }
        }
        if (!after) over.emplace_back("the mark is not drawn");
        return over;
    };
    ASSERT_EQ(travelState.findCell(SEAT)->info.meditation_info->rate, 2);
    EXPECT_THAT(coveringTheMark(), testing::IsEmpty());

    push(Packet_S2C_Travel_UpdateGridsInfo{{.grid_id = SEAT,
                                            .grid_type = TravelCell::GRID_MEDITATION,
                                            .meditation_info = MeditationInfo{.name = g_leadHero.rolename,
                                                                              .hero = g_leadHero.hero_id,
                                                                              .innerForceRound = 1,
                                                                              .leftTime = 50,
                                                                              .rate = 1}}});
    ASSERT_NE(board.cells().seatMarkOf(SEAT), nullptr);
    EXPECT_EQ(board.cells().seatMarkOf(SEAT)->picturePath(), "Effect/1320148");
    EXPECT_THAT(coveringTheMark(), testing::IsEmpty());
    screenshot("travel/seat-own");
}

// A cell's list drags only once its rows stand taller than the view, which four rows of twenty units fill; an escort's
// rob icon is grey where the rob check refuses at once, for the player's own goods too.
TEST_F(TravelJourney, ACellsListDragsFromItsFifthRowAndGreysTheIconsItCannotRob) {
    enterGame();
    TravelLayer& board = openBoard();
    const auto row = [](const std::string& name, std::int64_t id, std::int16_t status) {
        return GridPlayer{.name = name, .charac_id = id, .status = {status}};
    };
    std::vector<GridPlayer> rows{row("open", 11, TravelStatus::ESCORTING),
                                 row("guarded", 12, TravelStatus::ESCORTING | TravelStatus::ROB_PROTECTED),
                                 row("robbed", 13, TravelStatus::ESCORTING | TravelStatus::ROB_REFUSED),
                                 row(g_leadHero.rolename, g_leadHero.roleid, TravelStatus::ESCORTING)};
    push(Packet_S2C_Travel_GetGridPlayers{.info = rows});
    EXPECT_FALSE(board.players().list().isDraggable());
    const auto iconOf = [&](std::int64_t id) {
        const Button* icon = board.players().robIconOf(id);
        return icon && shows(picture("UI/ui_4_211_1.png").in(*icon)) ? "open" : "grey";
    };
    EXPECT_STREQ(iconOf(11), "open");
    for (const std::int64_t id : {std::int64_t{12}, std::int64_t{13}, g_leadHero.roleid})
        EXPECT_STREQ(iconOf(id), "grey");
    rows.push_back(row("idle", 14, 0));
    push(Packet_S2C_Travel_GetGridPlayers{.info = rows});
    EXPECT_TRUE(board.players().list().isDraggable());
    EXPECT_EQ(board.players().robIconOf(14), nullptr) << "no goods, no icon";
}

// The countdown is of the seat as the cells last showed it the player's: taken by another since, it runs on from the
// player's time, and a seat that he had doubled is not offered for doubling again at the other's rate.
TEST_F(TravelJourney, TheCountdownKeepsTheSeatAsItWasThePlayers) {
    enterGame();
    TravelLayer& board = openBoard();
    constexpr std::int8_t SEAT = 7;
    const std::string other = travelState.findCell(SEAT)->info.meditation_info->name;
    const auto seated = [&](const std::string& name, int leftTime, std::int8_t rate) {
        push(Packet_S2C_Travel_UpdateGridsInfo{
            {.grid_id = SEAT,
             .grid_type = TravelCell::GRID_MEDITATION,
             .meditation_info = MeditationInfo{.name = name, .hero = 1001, .leftTime = leftTime, .rate = rate}}});
    };
    seated(g_leadHero.rolename, 50, 2);
    seated(other, 500, 1);
    EXPECT_TRUE(shows(commonText("TRAVEL_88", "00:00:50")));
    tap(board.seatButton());
    EXPECT_FALSE(shows(containing(goldAmount(g_travel->meditationDoubleCost))));
    EXPECT_EQ(server.count<Packet_C2S_Travel_DoubleMeditation>(), 0);
}

// The panel shows the seat as it stood when it opened: its holder, its times, and the one action that fits.
TEST_F(TravelJourney, TheSeatPanelShowsTheSeatAsItStood) {
    enterGame();
    openBoard();
    constexpr std::int8_t SEAT = 7;
    const std::string yield = commonText("TRAVEL_16", meditationReward(*travelGrid(SEAT)));
    const std::string other = travelState.findCell(SEAT)->info.meditation_info->name;
    struct Case {
        const char* what;
        MeditationInfo seat;
        std::vector<std::string> shown;
        const char* action;
    };
    const std::vector<Case> cases = {
        {"a free seat", {}, {"TRAVEL_42", "00:00:00", "TRAVEL_41", "1", yield}, "TRAVEL_48"},
        {"another's guarded seat",
         {.name = other, .hero = 1001, .leftTime = 50, .atkCDLeftTime = 20, .rate = 1},
         {other, "00:00:50", "00:00:20", "1"},
         "TRAVEL_48"},
        {"the own seat",
         {.name = g_leadHero.rolename, .hero = 1, .leftTime = 50, .rate = 1},
         {"0", yield},
         "TRAVEL_92"},
        {"the own doubled seat",
         {.name = g_leadHero.rolename, .hero = 1, .leftTime = 50, .rate = 2},
         {"0", yield + "*2"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        push(Packet_S2C_Travel_UpdateGridsInfo{
            {.grid_id = SEAT, .grid_type = TravelCell::GRID_MEDITATION, .meditation_info = c.seat}});
        TravelMeditationLayer::show(SEAT);
        auto& panel = waitFor<TravelMeditationLayer>();
        for (const std::string& shown : c.shown) EXPECT_TRUE(shows(text(shown).in(panel)));
        if (c.action) {
            ASSERT_NE(panel.actionButton(), nullptr);
            EXPECT_TRUE(shows(text(c.action).in(panel)));
        } else {
            EXPECT_EQ(panel.actionButton(), nullptr);
        }
        tapClose(panel);
        waitUntilGone(a<TravelMeditationLayer>());
    }
}

// The guard runs down on the panel; a seizure asks the seat as it stands now, and the reply plays only a real fight.
TEST_F(TravelJourney, TheSeizureWaitsOutTheGuardOfTheSeatAsItStandsNow) {
    enterGame();
    openBoard();
    constexpr std::int8_t SEAT = 7;
    const std::string other = travelState.findCell(SEAT)->info.meditation_info->name;
    const auto seatWith = [&](int left, int guard) {
        push(Packet_S2C_Travel_UpdateGridsInfo{
            {.grid_id = SEAT,
             .grid_type = TravelCell::GRID_MEDITATION,
             .meditation_info =
                 MeditationInfo{.name = other, .hero = 1001, .leftTime = left, .atkCDLeftTime = guard, .rate = 1}}});
    };
    seatWith(5, 2);
    TravelMeditationLayer::show(SEAT);
    auto& panel = waitFor<TravelMeditationLayer>();
    EXPECT_TRUE(shows(text("00:00:02").in(panel)));
    advance(2.5);
    EXPECT_TRUE(shows(text("TRAVEL_41").in(panel))) << "the guard has ended";
    EXPECT_FALSE(shows(text("00:00:00").in(panel))) << "the seat runs on";
    advance(3);
    EXPECT_TRUE(shows(text("00:00:00").in(panel)));

    // A guard that came after the panel opened still holds the seizure back.
    seatWith(50, 30);
    tap(*panel.actionButton());
    EXPECT_TRUE(tipped(commonText("TRAVEL_40", 30)));
    EXPECT_EQ(server.count<Packet_C2S_Travel_Meditation>(), 0);
    tapClose(panel);
    waitUntilGone(a<TravelMeditationLayer>());

    // Unguarded: the player who asked to be asked is asked; each reply below plays no fight.
    seatWith(50, 0);
    travelState.info->status.bits |= TravelStatus::ASK_BEFORE_SEAT_FIGHT;
    struct Reply {
        const char* what;
        Packet_S2C_Travel_Meditation reply;
        const char* tip;
    };
    const std::vector<Reply> replies = {
        {"a guarded seat", {TravelResult::SeatNotFree, TRAVEL_NO_FIGHT, {}}, "TRAVEL_82"},
        {"another refusal", {static_cast<TravelResult>(1), TRAVEL_NO_FIGHT, {}}, nullptr},
        {"taken without a fight", {TravelResult::Ok, TRAVEL_NO_FIGHT, {}}, nullptr},
        {"a fight without a report", {TravelResult::Ok, 1, ReportID{0}}, nullptr},
    };
    for (const Reply& r : replies) {
        SCOPED_TRACE(r.what);
        server.answerWith<Packet_C2S_Travel_Meditation>(r.reply);
        const int sent = server.count<Packet_C2S_Travel_Meditation>();
        TravelMeditationLayer::show(SEAT);
        tap(*waitFor<TravelMeditationLayer>().actionButton());
        EXPECT_TRUE(shows(text("TRAVEL_90")));
        EXPECT_EQ(server.count<Packet_C2S_Travel_Meditation>(), sent) << "nothing goes before the answer";
        tap("common.label.ok");
        waitWhileBusy();
        EXPECT_EQ(server.count<Packet_C2S_Travel_Meditation>(), sent + 1);
        EXPECT_FALSE(shows(a<TravelMeditationLayer>())) << "the panel closes on sending";
        advance(0.5);
        EXPECT_FALSE(shows(a<SingleBattleLayer>()));
        if (r.tip) {
            EXPECT_TRUE(tipped(r.tip));
        }
    }
}

// The purchase of an inn counts the money before it weighs the price against the highest, and a price equal to the
// money held passes; the price asked is the panel's, as last refreshed. Of the server's refusals only that of an inn
// no longer for sale is told.
TEST_F(TravelJourney, TheInnCountsTheMoneyBeforeTheHighestPrice) {
    enterGame();
    openBoard();
    constexpr int INN = 18;
    travelState.info->current_grid_id = INN;
    const double most = g_travel->maxInnBuyCost;
    struct Case {
        const char* what;
        double price, money;
        const char* tip;
        bool sent;
        /// The server's answer, in place of the sandbox's own.
        std::optional<TravelResult> answer = std::nullopt;
    };
    const std::vector<Case> cases = {
        {"all the money held", most - 1, most - 1, nullptr, true},
        {"the highest price", most, most, "TRAVEL_60", false},
        {"beyond both", most + 1, most, "common.label.notEnoughMoney", false},
        {"no longer for sale", most - 1, most - 1, "TRAVEL_81", true, TravelResult::InnNotForSale},
        {"refused otherwise", most - 1, most - 1, nullptr, true, static_cast<TravelResult>(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        travelState.findCell(INN)->info.inn_info->buyCost = static_cast<std::int32_t>(c.price);
        g_leadHero.money = c.money;
        if (c.answer) server.answerWith<Packet_C2S_Travel_BuyInn>(Packet_S2C_Travel_BuyInn{*c.answer});
        const int sent = server.count<Packet_C2S_Travel_BuyInn>();
        TravelPostLayer::show();
        auto& panel = waitFor<TravelPostLayer>();
        tap(*panel.buyButton());
        EXPECT_TRUE(shows(containing(formatNumber(c.price))));
        tap("common.label.ok");
        waitWhileBusy();
        EXPECT_EQ(server.count<Packet_C2S_Travel_BuyInn>(), sent + (c.sent ? 1 : 0));
        if (c.tip) {
            EXPECT_TRUE(tipped(c.tip));
        }
        EXPECT_FALSE(tipped("TRAVEL_60") || tipped("TRAVEL_81") || tipped("TRAVEL_61")) << "one tip at a time";
        EXPECT_TRUE(shows(panel)) << "the panel stays open";
        tapClose(panel);
        waitUntilGone(a<TravelPostLayer>());
    }
}

// The inn's toll is money, and money shows rounded down, as the purse that pays it does.
TEST_F(TravelJourney, TheInnsTollShowsInWholeMoney) {
    enterGame();
    openBoard();
    constexpr int INN = 18;
    travelState.info->current_grid_id = INN;
    // The shipped toll is whole: the tables, loaded anew at each start, take a fraction for this run.
    auto& inn = const_cast<TravelBuilding&>(*travelGrid(INN)->obj);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    inn.innTax = 50000.75;
    TravelPostLayer::show();
    auto& panel = waitFor<TravelPostLayer>();
    EXPECT_TRUE(shows(text(commonText("TRAVEL_55", "50000", inn.name)).in(panel)));
    EXPECT_FALSE(shows(containing("50000.75")));
    tapClose(panel);
}

// A seat whose holder's time has run out is free again: taking it fights nobody.
TEST_F(TravelJourney, TakesASeatWhoseHolderHasSatOutHisTime) {
    enterGame();
    TravelLayer& board = openBoard();
    ASSERT_NO_FATAL_FAILURE(takeTheFreeSeat(board));
    advance(0.5);
    EXPECT_FALSE(shows(a<SingleBattleLayer>())) << "nobody sits there to fight";
    EXPECT_EQ(travelState.findCell(7)->info.meditation_info->name, g_leadHero.rolename);
    EXPECT_TRUE(shows(board.seatButton()));
}

// The own seat pays its yield each interval while its time runs, doubled once doubled, and nothing after: the role's
// antecedents agree with the sandbox's, and each payment stands in the event log.
TEST_F(TravelJourney, TheOwnSeatPaysItsYieldWhileItsTimeRuns) {
    enterGame();
    TravelLayer& board = openBoard();
    ASSERT_NO_FATAL_FAILURE(takeTheFreeSeat(board));
    ASSERT_EQ(travelState.findCell(7)->info.meditation_info->name, g_leadHero.rolename);
    const int yield = meditationReward(*travelGrid(7));
    ASSERT_GT(yield, 0);
    const int before = g_leadHero.antecedents;
    // The rules table gives the interval in minutes.
    const double SEAT_PAYS_EVERY = g_travel->meditationRewardInterval * 60.0;

    advance(SEAT_PAYS_EVERY - 1);
    EXPECT_EQ(g_leadHero.antecedents, before) << "nothing before the first interval has run";
    advance(1);
    EXPECT_EQ(g_leadHero.antecedents, before + yield);
    EXPECT_EQ(g_leadHero.antecedents, record().antecedents);

    tap(board.seatButton());
    tap("common.label.ok");
    waitWhileBusy();
    ASSERT_EQ(travelState.findCell(7)->info.meditation_info->rate, 2);
    advance(SEAT_PAYS_EVERY);
    EXPECT_EQ(g_leadHero.antecedents, before + 3 * yield) << "a doubled seat pays twice its yield";

    // The rest of the seat's time pays every interval that remains, and its end pays no more.
    const int intervals = static_cast<int>(SEAT_SECONDS / SEAT_PAYS_EVERY);
    advance(SEAT_SECONDS - 2 * SEAT_PAYS_EVERY + 1);
    EXPECT_EQ(g_leadHero.antecedents, before + yield + 2 * (intervals - 1) * yield);
    advance(3 * SEAT_PAYS_EVERY);
    EXPECT_EQ(g_leadHero.antecedents, before + yield + 2 * (intervals - 1) * yield);
    EXPECT_EQ(g_leadHero.antecedents, record().antecedents);

    tap(board.eventLogButton());
    waitWhileBusy();
    waitFor<TravelEventLayer>();
    ASSERT_TRUE(travelState.events.has_value());
    std::vector<int> paid;
    for (const TravelEventInfo& event : *travelState.events) {
        if (event.type == 20 && event.grid_id == 7 && event.res) paid.push_back(event.res->ant.value_or(0));
    }
    ASSERT_EQ(paid.size(), static_cast<std::size_t>(intervals));
    EXPECT_EQ(paid.front(), yield);
    EXPECT_EQ(paid.back(), 2 * yield);
}

// The event log holds no more lines than the rules table lets it, the newest: a seat held to its end adds four (taken,
// then paid each interval), and holding it again and again pushes the oldest lines out.
TEST_F(TravelJourney, TheEventLogKeepsItsNewestLinesUpToTheTablesMost) {
    enterGame();
    TravelLayer& board = openBoard();
    ASSERT_NO_FATAL_FAILURE(takeTheFreeSeat(board));
    const double SEAT_PAYS_EVERY = g_travel->meditationRewardInterval * 60.0;
    const auto most = static_cast<std::size_t>(g_travel->maxEventsNum);
    ASSERT_GT(most, 0U);
    const auto sitOut = [&] {
        for (double sat = 0; sat < SEAT_SECONDS; sat += SEAT_PAYS_EVERY) jump(SEAT_PAYS_EVERY);
        jump(1);
    };
    sitOut();
    // Each holding adds four lines: enough of them to fill the log past its most.
    for (std::size_t held = 1; held * 4 <= most + 4; ++held) {
        send(Packet_C2S_Travel_Meditation{});
        settle();
        sitOut();
    }
    const auto lastTime = static_cast<std::int32_t>(Clock::seconds()) - 1;

    tap(board.eventLogButton());
    waitWhileBusy();
    waitFor<TravelEventLayer>();
    ASSERT_TRUE(travelState.events.has_value());
    const std::vector<TravelEventInfo>& log = *travelState.events;
    ASSERT_EQ(log.size(), most);
    EXPECT_TRUE(std::ranges::is_sorted(log, {}, &TravelEventInfo::time)) << "oldest first, as the log has always been";
    EXPECT_GE(log.front().time, START_TIME) << "the veteran's lines from before the journey are gone";
    EXPECT_EQ(log.back().type, 20) << "the seat's last payment";
    EXPECT_GE(log.back().time, lastTime - 1);
    screenshot("travel/full-event-log");
}

TEST_BOTH_EDITIONS(TravelJourney, SeizesASeatAndFightsTheBossTwice) {
    enterGame();
    TravelLayer& board = openBoard();

    // Another's doubled seat carries the doubled mark for every passer-by, and the holder's round after the name.
    const MeditationInfo& held = *travelState.findCell(7)->info.meditation_info;
    ASSERT_NE(held.name, g_leadHero.rolename);
    ASSERT_EQ(held.rate, 2);
    ASSERT_NE(board.cells().seatMarkOf(7), nullptr);
    EXPECT_EQ(board.cells().seatMarkOf(7)->picturePath(), "Effect/1320146");
    ASSERT_NE(held.innerForceRound, 0);
    EXPECT_TRUE(shows(picture(fmt::format("UI/ui_4_216_{}.png", held.innerForceRound)).in(board.cells())));
    EXPECT_EQ(board.cells().seatMarkOf(21), nullptr) << "a plain seat of another carries no mark";
    const HeroConfig* sitter = g_heroes.find(held.hero);
    ASSERT_NE(sitter, nullptr) << "the holder sits in the figure of a hero";
    EXPECT_TRUE(
        shows(picture(fmt::format("InnerForce/{}_{}_3", sitter->bodyPic, held.innerForceRound)).in(board.cells())));
    {
        // The boss idles at a slower pace than the NPCs of the maps.
        std::vector<const DynamicModel*> bodies;
        const std::function<void(const Node&)> gather = [&](const Node& node) {
            if (const auto* body = dynamic_cast<const DynamicModel*>(&node)) bodies.push_back(body);
            for (const Node* part : node.children()) gather(*part);
        };
        gather(board.cells());
        ASSERT_FALSE(bodies.empty());
        for (const DynamicModel* body : bodies) EXPECT_DOUBLE_EQ(body->frameSeconds(), 0.3);
    }

    // Another holds the seat, unguarded: the seizure fights for it, and the board then counts the own seat down.
    forceMove(board, 3);
    ASSERT_EQ(cell(), 7);
    auto& seat = waitFor<TravelMeditationLayer>();
    screenshot("travel/seat");
    {
        // The holder's name stands level with his round's badge.
        const Rect name = visibleArea(*text(held.name).in(seat).find());
        const Rect badge =
            visibleArea(*picture(fmt::format("UI/ui_4_216_{}.png", held.innerForceRound)).in(seat).find());
        EXPECT_NEAR(name.y + name.height / 2, badge.y + badge.height / 2, 1);
    }
    tap(*seat.actionButton());
    // The veteran asked to be asked before a fight for a seat.
    EXPECT_TRUE(shows(text("TRAVEL_90")));
    EXPECT_EQ(server.count<Packet_C2S_Travel_Meditation>(), 0);
    const MeditationInfo holder = held;
    tap("common.label.ok");
    EXPECT_EQ(server.count<Packet_C2S_Travel_Meditation>(), 1);
    {
        // The holder fights as the seat shows him: in the colour of his inner force, with his round.
        const BattleField& field = waitFor<BattleField>();
        const FighterFigure* rival = nullptr;
        for (int position = POSITIONS_PER_SIDE + 1; position <= 2 * POSITIONS_PER_SIDE; ++position) {
            const FighterFigure* figure = field.fighter(position);
            if (figure && figure->state().name == holder.name) rival = figure;
        }
        ASSERT_NE(rival, nullptr);
        EXPECT_EQ(rival->state().quality, InnerQuality(holder.innerForceLvl));
        EXPECT_EQ(rival->state().innerForceRound, holder.innerForceRound);
    }
    watchFight();
    EXPECT_EQ(travelState.findCell(7)->info.meditation_info->name, g_leadHero.rolename);
    EXPECT_TRUE(shows(board.seatButton()));
    tap(*board.cells().objectOf(7));
    waitFor<TravelMeditationLayer>();
    EXPECT_TRUE(shows(text("TRAVEL_92").in(a<TravelMeditationLayer>()))) << "the own seat may be doubled";
    EXPECT_GT(travelState.findCell(7)->seatCooldown.left(), 0) << "a seat just taken is guarded";
    EXPECT_FALSE(shows(text("TRAVEL_41").in(a<TravelMeditationLayer>())));
    EXPECT_GT(travelState.findCell(21)->seatCooldown.left(), 0) << "the second seat starts guarded";
    tapClose(a<TravelMeditationLayer>());
    waitUntilGone(a<TravelMeditationLayer>());

    // One plain attack after arriving, then forced ones for gold.
    forceMove(board, 4);
    ASSERT_EQ(cell(), 11);
    auto& boss = waitFor<TravelBossLayer>();
    screenshot("travel/boss");
    tap(boss.attackButton());
    EXPECT_EQ(server.last<Packet_C2S_Travel_AtkBoss>().atk_type, TravelBossAttack::Plain);
    watchFight();
    tap(*board.cells().objectOf(11));
    tap(text("TRAVEL_53").in(a<TravelBossLayer>()));
    EXPECT_TRUE(shows(containing(goldAmount(travelBossAttackPrice(0)))));
    tap("common.label.ok");
    EXPECT_EQ(server.last<Packet_C2S_Travel_AtkBoss>().atk_type, TravelBossAttack::Forced);
    watchFight();
    EXPECT_EQ(travelState.info->forceAtkBossTimes, 1);

    // A price above the gold held is refused with the tip and the panel stays; declining the question closes it.
    const double golds = g_leadHero.golds;
    const double price = travelBossAttackPrice(1);
    g_leadHero.golds = price - 1;
    tap(*board.cells().objectOf(11));
    tap(text("TRAVEL_53").in(a<TravelBossLayer>()));
    EXPECT_TRUE(shows(containing(goldAmount(price))));
    tap("common.label.ok");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_C2S_Travel_AtkBoss>(), 2);
    EXPECT_EQ(countOf(a<TravelBossLayer>()), 1);
    tap(text("TRAVEL_53").in(a<TravelBossLayer>()));
    tap("common.label.cancel");
    waitUntilGone(a<TravelBossLayer>());
    EXPECT_EQ(server.count<Packet_C2S_Travel_AtkBoss>(), 2);
    g_leadHero.golds = golds;
    expectSamePurse();
}

// A boss fight answered only after the player gave up waiting and left the board is booked, but not played over the
// city.
TEST_F(TravelJourney, ABossFightAnsweredAfterThePlayerLeftPlaysNothing) {
    enterGame();
    TravelLayer& board = openBoard();
    forceMove(board, 3);
    tapClose(waitFor<TravelMeditationLayer>());
    forceMove(board, 4);
    ASSERT_EQ(cell(), 11);
    const int done = travelState.info->operate_num;
    answerAfterThePlayerWentOn<Packet_C2S_Travel_AtkBoss>(
        [this] { tap(waitFor<TravelBossLayer>().attackButton()); }, 11,
        [this] {
            tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
            waitWhileBusy();
            waitFor<SceneLayer>();
        },
        Packet_S2C_Travel_AtkBoss{.result = TravelResult::Ok, .fight_result = 1, .fight_report = 7});
    advance(1);
    EXPECT_FALSE(shows(a<SingleBattleLayer>())) << "the city stays";
    EXPECT_TRUE(shows(a<SceneLayer>()));
    EXPECT_EQ(travelState.info->operate_num, done + 1) << "the attack is booked all the same";
}

// The same fight answered after the wait gave up on the board that the player stayed on plays there, as it has been
// fought; the next attack on the cell is the forced one.
TEST_F(TravelJourney, ABossFightAnsweredAfterTheWaitStillPlaysOnTheBoard) {
    enterGame();
    TravelLayer& board = openBoard();
    forceMove(board, 3);
    tapClose(waitFor<TravelMeditationLayer>());
    forceMove(board, 4);
    ASSERT_EQ(cell(), 11);
    const ReportID fight = sandbox::recordFight(server.player(), {.won = true});
    answerAfterThePlayerWentOn<Packet_C2S_Travel_AtkBoss>(
        [this] { tap(waitFor<TravelBossLayer>().attackButton()); }, 11, [this] { settle(); },
        Packet_S2C_Travel_AtkBoss{.result = TravelResult::Ok, .fight_result = 1, .fight_report = fight});
    watchFight();
    EXPECT_EQ(travelState.info->operate_num, 1);
}

// A lap's reward granted after its wait gave up closes its popup and puts the figure on cell 1 at once, but offers no
// goods over the board, even to a player who carries none.
TEST_F(TravelJourney, ALapRewardGrantedAfterTheWaitOffersNoGoods) {
    enterGame();
    TravelLayer& board = openBoard();
    runningScene().add<TravelPassChest>();
    advance(0.6);
    tap(waitFor<TravelPassChest>().chest());
    waitFor<RewardLayer>();
    travelState.info->status.set(TravelStatus::ESCORTING, false);
    const int accepts = server.count<Packet_C2S_Travel_AcceptGoods>();
    answerAfterThePlayerWentOn<Packet_C2S_Travel_GetPassRewards>(
        [this] { tap(picture("UI/029.png").in(a<RewardLayer>())); }, 4, [this] { settle(); },
        Packet_S2C_Travel_GetPassReward{TravelResult::Ok});
    settle();
    EXPECT_FALSE(shows(a<RewardLayer>()));
    EXPECT_EQ(cell(), 1);
    EXPECT_NEAR(board.avatar().position().x, TravelLayer::getHeroPosition(1).x, 0.01);
    EXPECT_EQ(server.count<Packet_C2S_Travel_AcceptGoods>(), accepts);
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));
}

/// A new role on the board for the first time: it starts at the escort master with a full store of action points,
/// and the sandbox's throws are scripted.
class NewcomerTravelJourney : public TravelJourney {
protected:
    /// Just far enough in the story for the board to open.
    NewcomerTravelJourney() {
        server.playerKind = sandbox::RoleKind::New;
        server.player().state<sandbox::StoryPlace>().moveTo({35, 1});
        record().level = 60;
        record().guid_step = GUIDE_BETWEEN_SERIES;
        record().alliance_id = 1;
    }

    int points() const { return travelState.info->current_action_points; }

    /// A throw, the walk, and what the cell then opens, answered as a player would: every box opened, every talk
    /// heard, every seat and boss fought once.
    void throwAndAnswer(TravelLayer& board) {
        const int before = points();
        roll(board);
        ASSERT_EQ(points(), before - 1) << "a throw takes one action point, at cell " << cell();
        EXPECT_TRUE(shows(commonText("TRAVEL_36", points(), g_travel->maxActionPoints)));
        answerCell();
    }

    /// Whatever the cell has opened, from the top: its panel, then a talk under it.
    void answerCell() {
        if (auto* box = findOpen<TravelTreasureLayer>()) {
            tap(box->openButton());
            waitWhileBusy();
            waitUntilGone(a<TravelTreasureLayer>());
        }
        if (auto* seat = findOpen<TravelMeditationLayer>()) {
            const TravelBoardCell& here = *travelState.findCell(cell());
            if (!seatTaken && seat->actionButton() && here.seatCooldown.left() > 0) {
                // A guarded seat says how long it is guarded and asks the server nothing.
                const int sent = server.count<Packet_C2S_Travel_Meditation>();
                tap(*seat->actionButton());
                EXPECT_TRUE(tipped(commonText("TRAVEL_40", here.seatCooldown.left())));
                EXPECT_EQ(server.count<Packet_C2S_Travel_Meditation>(), sent);
            } else if (!seatTaken && seat->actionButton() && shows(*seat->actionButton())) {
                seatTaken = true;
                seatCell = cell();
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
        if (auto* inn = findOpen<TravelPostLayer>()) {
            // The first inn is beyond a newcomer's purse: the board says so and asks the server nothing.
            if (!innSeen && g_leadHero.money < travelState.currentCell()->info.inn_info->buyCost) {
                screenshot("travel-newcomer/inn");
                tap(*inn->buyButton());
                tap("common.label.ok");
                EXPECT_TRUE(tipped("common.label.notEnoughMoney"));
                EXPECT_EQ(server.count<Packet_C2S_Travel_BuyInn>(), 0);
            }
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
    int seatCell = 0;
};

// The others' robber tells of himself only when he robs: while no escort is in his reach the chat hears nothing, and
// once he catches up with one the line names him, who carries no goods of his own.
// Spent action points come back one at a time while the player waits, each told to the board.
TEST_F(TravelJourney, GetsSpentActionPointsBackOverTime) {
    enterGame();
    TravelLayer& board = openBoard();
    roll(board);
    const int spent = travelState.info->current_action_points;
    ASSERT_LT(spent, g_travel->maxActionPoints);
    advance(1700);
    EXPECT_EQ(travelState.info->current_action_points, spent);
    advance(200);
    EXPECT_EQ(travelState.info->current_action_points, spent + 1);
    EXPECT_TRUE(shows(commonText("TRAVEL_36", spent + 1, g_travel->maxActionPoints)));
}

TEST_F(TravelJourney, TellsOfARobberyOnlyWhenOneHappens) {
    enterGame();
    openBoard();
    std::vector<Packet_S2C_Travel_RobGoodsNtf> told;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Travel_RobGoodsNtf>(
        listener, [&](const Packet_S2C_Travel_RobGoodsNtf& notice) { told.push_back(notice); });
    // The escorts walk ahead of him at first.
    advance(90);
    EXPECT_TRUE(told.empty()) << told.size() << " robberies told, and none happened";
    waitUntil([&] { return !told.empty(); }, ROBBERY_WITHIN);
    EXPECT_EQ(told.size(), 1U);
    const sandbox::ScriptedPlayer* robber = sandbox::scriptedNamed(told.front().name);
    ASSERT_NE(robber, nullptr) << told.front().name;
    EXPECT_NE(told.front().fight_report, ReportID{});
    const ChatMessage& line = g_chatMsg.back();
    std::string text;
    for (const ChatMessagePart& part : line.msg) text += part.text;
    EXPECT_THAT(text, testing::HasSubstr(told.front().name));
}

// Goods granted once the wait for them gave up are carried and marked at their end, but the grant is told of no more
// over the escort master's talk that the player stayed on.
TEST_F(NewcomerTravelJourney, GoodsGrantedAfterTheWaitAreCarriedWithoutAWord) {
    enterGame();
    if (findOpen<NPCTalkDialog>()) hearOut();
    server.ignore<Packet_C2S_Travel_AcceptGoods>();
    TravelLayer& board = openBoard();
    ASSERT_EQ(server.count<Packet_C2S_Travel_AcceptGoods>(), 1);
    EXPECT_TRUE(shows(a<NPCTalkDialog>()));
    advance(REPLY_TIMEOUT + 1);
    const int asked = server.count<Packet_C2S_Travel_GetGridPlayers>();
    push(Packet_S2C_Travel_AcceptGoods{TravelResult::Ok});
    EXPECT_FALSE(ProgressHUD::isOpen()) << "the player is not held for the list";
    settle();
    EXPECT_FALSE(tipped("TRAVEL_5"));
    EXPECT_NE(board.cells().goodsMarkOf(15), nullptr);
    EXPECT_EQ(server.count<Packet_C2S_Travel_GetGridPlayers>(), asked + 1);
}

// Closing the escort master's talk only closes it: no goods are asked for and no other panel opens. Tapping the talk
// asks for them.
TEST_F(NewcomerTravelJourney, TheEscortMastersTalkClosedAsksForNoGoods) {
    enterGame();
    if (findOpen<NPCTalkDialog>()) hearOut();
    server.ignore<Packet_C2S_Travel_AcceptGoods>();
    TravelLayer& board = openBoard();
    ASSERT_EQ(server.count<Packet_C2S_Travel_AcceptGoods>(), 1) << "the board's own offer";
    waitFor<NPCTalkDialog>();
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<NPCTalkDialog>());
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_Travel_AcceptGoods>(), 1);
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));
    EXPECT_FALSE(ProgressHUD::isOpen());

    board.objCallback(2);
    tap(waitFor<NPCTalkDialog>());
    EXPECT_EQ(server.count<Packet_C2S_Travel_AcceptGoods>(), 2);
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));
}

// An escort who has left the game gives his goods up without a fight: the rob card goes, the list is asked for
// again, nothing plays, and the chat's line offers no replay.
TEST_F(NewcomerTravelJourney, RobsAnEscortWhoIsAwayWithoutAFight) {
    enterGame();
    if (findOpen<NPCTalkDialog>()) hearOut();
    sandbox::giveItem(server.session(), TravelLayer::ROB_CARD);
    TravelLayer& board = openBoard();
    tap(waitFor<NPCTalkDialog>());
    waitWhileBusy();
    ASSERT_EQ(cell(), 1);
    ASSERT_EQ(travelState.cellPlayers->gridId, 1);
    const std::vector<GridPlayer>& here = travelState.cellPlayers->players;
    const auto away = std::ranges::find_if(here, [](const GridPlayer& row) {
        return !isOwnTravelRow(row) && row.status.has(TravelStatus::ESCORTING) &&
               !row.status.has(TravelStatus::ROB_PROTECTED) && !row.status.has(TravelStatus::ROB_REFUSED);
    });
    ASSERT_NE(away, here.end());
    const std::int64_t escort = away->charac_id;
    const int cards = getCurrentItemCount(TravelLayer::ROB_CARD),
              asked = server.count<Packet_C2S_Travel_GetGridPlayers>();
    ASSERT_GT(cards, 0);
    const std::size_t lines = g_chatMsg.size();
    tap(*board.players().robIconOf(escort));
    waitWhileBusy();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_Travel_RobGoods>().player, escort);
    EXPECT_FALSE(shows(a<SingleBattleLayer>())) << "there is no fight to play";
    EXPECT_EQ(getCurrentItemCount(TravelLayer::ROB_CARD), cards - 1);
    EXPECT_EQ(server.count<Packet_C2S_Travel_GetGridPlayers>(), asked + 1);
    EXPECT_EQ(server.last<Packet_C2S_Travel_GetGridPlayers>().grid_id, 1);
    const std::vector<GridPlayer>& after = travelState.cellPlayers->players;
    const auto robbed = std::ranges::find(after, escort, &GridPlayer::charac_id);
    ASSERT_NE(robbed, after.end());
    EXPECT_FALSE(robbed->status.has(TravelStatus::ESCORTING));
    ASSERT_GT(g_chatMsg.size(), lines);
    std::string told;
    for (const ChatMessagePart& part : g_chatMsg.back().msg) told += part.text;
    EXPECT_THAT(told, testing::HasSubstr(g_leadHero.rolename));
    EXPECT_THAT(told, testing::Not(testing::HasSubstr(commonText("TRAVEL_7_1"))));
    expectSameItems();
}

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
    // With every point still there, buying more only says so.
    tap(board.addActionButton());
    EXPECT_TRUE(tipped("TRAVEL_79"));
    EXPECT_EQ(server.count<Packet_C2S_Travel_AddActionPoint>(), 0);

    for (int throws = 0; cell() < 24 && throws < 20 && !HasFatalFailure(); ++throws) throwAndAnswer(board);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(cell(), 24);
    EXPECT_TRUE(seatTaken);
    EXPECT_TRUE(innSeen);
    EXPECT_TRUE(bossFought);
    EXPECT_FALSE(travelState.info->status.has(TravelStatus::ESCORTING)) << "delivered at the goods' end";

    // The robber of the others catches up with an escort now and then; the chat tells of it with a link to the fight.
    const std::size_t lines = g_chatMsg.size();
    waitUntil([&] { return g_chatMsg.size() > lines; }, ROBBERY_WITHIN);
    screenshot("travel-newcomer/robbery-told");

    // Left and entered again: the same cell, the same points.
    const int here = cell(), left = points();
    const int seatLeft = travelState.findCell(seatCell)->meditationLeft.left();
    tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
    waitWhileBusy();
    waitFor<SceneLayer>();
    advance(25);
    TravelLayer& again = openBoard();
    answerCell();
    EXPECT_EQ(cell(), here);
    EXPECT_EQ(points(), left);
    EXPECT_NEAR(again.avatar().position().x, TravelLayer::getHeroPosition(here).x, 0.01);
    EXPECT_LE(travelState.findCell(seatCell)->meditationLeft.left(), seatLeft - 25) << "the seat ran on meanwhile";
    // The others go on walking, and robbing, after the player has been away.
    int robberies = 0;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Travel_RobGoodsNtf>(listener, [&](const auto&) { ++robberies; });
    waitUntil([&] { return robberies > 0; }, ROBBERY_WITHIN);

    // The last points are thrown, through the lap's end and on from its start; then the dice say so and ask
    // nothing.
    for (int throws = 0; points() > 0 && throws < 40 && !HasFatalFailure(); ++throws) throwAndAnswer(again);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(lapEnded);
    ASSERT_EQ(points(), 0);
    const int throws = server.count<Packet_C2S_Travel_Dice>();
    tap(again.diceButton());
    EXPECT_TRUE(tipped("TRAVEL_35"));
    EXPECT_EQ(server.count<Packet_C2S_Travel_Dice>(), throws);
    // The forced move asks for points before gold, and opens no choice of the point.
    tap(again.forcedMoveButton());
    EXPECT_TRUE(tipped("TRAVEL_35"));
    EXPECT_FALSE(tipped("common.label.notEnoughGold"));
    EXPECT_FALSE(shows(a<TravelForcedMove>()));
    screenshot("travel-newcomer/no-points");
    expectSamePurse();
    expectSameItems();
}

}  // namespace
}  // namespace ink::test
