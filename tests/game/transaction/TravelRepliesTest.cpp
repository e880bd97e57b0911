#include "game/formulas/travelBoard.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_s2c_travel.h"
#include "game/state/Activeness.h"
#include "game/state/ChatBus.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelStore.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using TravelReplies = StateTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Ne;
using testing::Not;

constexpr auto OK = TravelResult::Ok;
constexpr auto REFUSED = static_cast<TravelResult>(3);
constexpr std::int8_t BOSS = 11, INN = 5, EMPTY = 3;

TravelRoleInfo standingOn(std::int8_t cell) {
    return {.current_action_points = 10, .current_grid_id = cell, .operate_num = 0};
}

// Each entry waits for its own answer: a refusal never opens the board, even after an earlier entry was accepted.
TEST_F(TravelReplies, OnlyAnAcceptedEntryOpensTheBoardAndOnlyOnce) {
    int opened = 0;
    travelBoardOpens.connect(listener, [&] { ++opened; });

    s2c_dispatch_all.deliver(Packet_S2C_Travel_Enter{OK});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetTravelInfo{standingOn(EMPTY)});
    EXPECT_EQ(opened, 0) << "nobody asked to enter";
    EXPECT_EQ(travelState.info->current_grid_id, EMPTY) << "the state is booked all the same";

    enterTravel();
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Enter{OK});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetTravelInfo{standingOn(EMPTY)});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetTravelInfo{standingOn(EMPTY)});
    EXPECT_EQ(opened, 1);

    enterTravel();
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Enter{REFUSED});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetTravelInfo{standingOn(EMPTY)});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(travelState.entry, TravelEntry::Refused);

    // Asked again after the wait gave up: the refusal answers the first entry, and the second, accepted, opens.
    enterTravel();
    advance(REPLY_TIMEOUT + 1);
    enterTravel();
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Enter{REFUSED});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetTravelInfo{standingOn(EMPTY)});
    EXPECT_EQ(opened, 1);
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Enter{OK});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetTravelInfo{standingOn(EMPTY)});
    EXPECT_EQ(opened, 2);

    // A leave refused late, after the player asked again, does not keep the player on the board.
    int left = 0;
    travelChanged.connect(listener,
                          [&](const TravelChange& change) { left += change.kind == TravelChange::Kind::Left; });
    ASSERT_TRUE(leaveTravel());
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(leaveTravel());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Leave{REFUSED});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Leave{OK});
    EXPECT_EQ(left, 1);
}

GridInfo innHeldBy(std::string holder, int price) {
    return {.grid_id = INN,
            .grid_type = TravelCell::GRID_INN,
            .inn_info = InnInfo{.name = std::move(holder), .leftTime = 60, .buyCost = price}};
}

// Pages gather until the last one; a first page starts afresh; an update replaces only the cell it names.
TEST_F(TravelReplies, TheBoardGathersItsPagesAndFollowsCellUpdates) {
    int drawn = 0;
    std::vector<int> updated;
    travelChanged.connect(listener, [&](const TravelChange& change) {
        if (change.kind == TravelChange::Kind::Cells) ++drawn;
        if (change.kind == TravelChange::Kind::Cell) updated.push_back(change.gridId);
    });
    const GridInfo empty{.grid_id = EMPTY}, boss{.grid_id = BOSS, .boss_info = BossInfo{.boss_id = 1}};

    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridsInfo{{.is_end = 0}, {boss}});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridsInfo{{.is_end = 0, .offset = 0}, {empty}});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridsInfo{{.is_end = 0, .offset = 1}, {innHeldBy("", 20000)}});
    EXPECT_EQ(travelState.cells->size(), 2u) << "the cells so far are there";
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridsInfo{{.is_end = 1, .offset = 2}, {boss}});
    EXPECT_EQ(drawn, 1);
    ASSERT_EQ(travelState.cells->size(), 3u);
    EXPECT_EQ(travelState.cells->front().info.grid_id, EMPTY) << "the interrupted reply was dropped";

    s2c_dispatch_all.deliver(Packet_S2C_Travel_UpdateGridsInfo{innHeldBy("阿青", 30000)});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_UpdateGridsInfo{{.grid_id = 9}});
    EXPECT_EQ(updated, std::vector<int>{INN}) << "a cell that the board lacks changes nothing";
    const TravelBoardCell* inn = travelState.findCell(INN);
    EXPECT_EQ(inn->info.inn_info->buyCost, 30000);
    EXPECT_EQ(inn->innLeft.left(), 60);
    EXPECT_EQ(travelState.cells->size(), 3u);

    // A cell that changes while the next board is still coming in keeps its change.
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridsInfo{{.is_end = 0, .offset = 0}, {empty, innHeldBy("", 20000)}});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_UpdateGridsInfo{innHeldBy("阿青", 40000)});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridsInfo{{.is_end = 1, .offset = 2}, {boss}});
    ASSERT_EQ(travelState.cells->size(), 3u);
    EXPECT_EQ(travelState.findCell(INN)->info.inn_info->buyCost, 40000);
}

// An event log asked for again after its time-out comes back twice, in pages: each answer opens its own log, and one
// that nobody asked for books nothing.
TEST_F(TravelReplies, EachEventLogAskedForIsBookedByItsOwnAnswer) {
    std::vector<std::vector<std::int8_t>> opened;
    travelChanged.connect(listener, [&](const TravelChange& change) {
        if (change.kind != TravelChange::Kind::Events) return;
        std::vector<std::int8_t>& types = opened.emplace_back();
        for (const TravelEventInfo& event : *travelState.events) types.push_back(event.type);
    });
    const auto page = [](bool last, std::int8_t type) {
        return Packet_S2C_Travel_GetTravelEvents{{.is_end = static_cast<std::int8_t>(last), .offset = last ? 1 : 0},
                                                 {{.type = type}}};
    };
    sendAgainAfterTheTimeOut({.what = "the event log",
                              .send = [](bool) { return askForTravelEvents(); },
                              .answer =
                                  [&](bool later) {
                                      s2c_dispatch_all.deliver(page(false, 1));
                                      s2c_dispatch_all.deliver(page(true, later ? 5 : 4));
                                  },
                              .expectBoth =
                                  [&] {
                                      EXPECT_EQ(opened, (std::vector<std::vector<std::int8_t>>{{1, 4}, {1, 5}}));
                                  }});
}

// The action replies book the state by what was sent; a request sent again after its time-out has both answers booked.
TEST_F(TravelReplies, ActionsBookTheirCountersByTheRequestSent) {
    s2c_dispatch_all.deliver(Packet_S2C_Travel_RoleUpdateNtf{5});
    EXPECT_FALSE(travelState.info) << "no state to change yet";
    travelState.info = standingOn(EMPTY);

    ASSERT_TRUE(rollDice(0));
    EXPECT_FALSE(rollDice(0)) << "one throw at a time";
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Dice{OK, 4});
    ASSERT_TRUE(beginTravelAction());
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(beginTravelAction()) << "the player may go on once the wait is over";
    s2c_dispatch_all.deliver(Packet_S2C_Travel_BeginAction{OK, INN});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_BeginAction{OK, BOSS});
    EXPECT_EQ(travelState.info->current_grid_id, BOSS) << "the later answer is where the server has put the player";
    travelState.info->operate_num = 3;
    ASSERT_TRUE(arriveAtDestination());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_ArriveDst{OK, 9});
    EXPECT_EQ(travelState.info->current_grid_id, BOSS);
    EXPECT_EQ(travelState.info->current_action_points, 9);
    EXPECT_EQ(travelState.info->current_dice_point, 0);
    EXPECT_EQ(travelState.info->operate_num, 0);

    // Only points paid in gold step the price, each purchase that the server took, and redraw the gold.
    int goldRedrawn = 0;
    roleValueChanged.connect(listener, [&](RoleValue value) { goldRedrawn += value == RoleValue::Gold; });
    ASSERT_TRUE(buyActionPoints(TravelActionPurchase::Card));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_AddActionPoint{OK, 15});
    ASSERT_TRUE(buyActionPoints(TravelActionPurchase::Gold));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_AddActionPoint{OK, 20});
    ASSERT_TRUE(buyActionPoints(TravelActionPurchase::Gold));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_AddActionPoint{REFUSED, 0});
    EXPECT_EQ(travelState.info->current_action_points, 20);
    EXPECT_EQ(travelState.info->current_buy_action_times, 1);
    EXPECT_EQ(goldRedrawn, 1);
    ASSERT_TRUE(buyActionPoints(TravelActionPurchase::Gold));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyActionPoints(TravelActionPurchase::Gold));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_AddActionPoint{OK, 21});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_AddActionPoint{OK, 22});
    EXPECT_EQ(travelState.info->current_action_points, 22);
    EXPECT_EQ(travelState.info->current_buy_action_times, 3);
    EXPECT_EQ(travelActionPointPrice(travelState.info->current_buy_action_times), 20) << "5 gold, and 5 more each time";
    EXPECT_EQ(travelActionPointPrice(99), 50) << "the price stops at its cap";

    // The first attack on a cell is the plain one; each later one steps the forced price.
    for (int attack = 0; attack < 3; ++attack) {
        ASSERT_TRUE(attackBoss(attack == 0 ? TravelBossAttack::Plain : TravelBossAttack::Forced));
        s2c_dispatch_all.deliver(Packet_S2C_Travel_AtkBoss{OK, 1, 77});
    }
    ASSERT_TRUE(attackBoss(TravelBossAttack::Forced));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_AtkBoss{REFUSED});
    EXPECT_EQ(travelState.info->operate_num, 3);
    EXPECT_EQ(travelState.info->forceAtkBossTimes, 2);
    EXPECT_EQ(travelBossAttackPrice(travelState.info->forceAtkBossTimes), 30);
    EXPECT_EQ(travelBossAttackPrice(99), 60) << "the price stops at its cap";

    // An opened treasure counts as an action on the cell; an encounter's reward does not.
    travelState.info->operate_num = 0;
    ASSERT_TRUE(takeCellReward(TravelCell::GRID_ENCOUNTER));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridReward{OK});
    EXPECT_EQ(travelState.info->operate_num, 0);
    ASSERT_TRUE(takeCellReward(TravelCell::GRID_TREASURE));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridReward{REFUSED});
    ASSERT_TRUE(takeCellReward(TravelCell::GRID_TREASURE));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridReward{OK});
    EXPECT_EQ(travelState.info->operate_num, 1);
    // One answered only after the player gave up waiting and walked on counts for the cell he left.
    travelState.info->operate_num = 0;
    ASSERT_TRUE(takeCellReward(TravelCell::GRID_TREASURE));
    advance(REPLY_TIMEOUT + 1);
    travelState.info->current_grid_id += 6;
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridReward{OK});
    EXPECT_EQ(travelState.info->operate_num, 0);

    ASSERT_TRUE(acceptGoods());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_AcceptGoods{OK});
    EXPECT_TRUE(travelState.info->status.has(TravelStatus::ESCORTING));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GoodsEndNtf{});
    EXPECT_FALSE(travelState.info->status.has(TravelStatus::ESCORTING));

    travelState.info->current_grid_id = BOSS;
    ASSERT_TRUE(takePassReward());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetPassReward{OK});
    EXPECT_EQ(travelState.info->current_grid_id, 1);
}

// The board hears the answers to its requests, refusals too, with what it shows of them; a robbery sent again after
// its time-out is told twice.
TEST_F(TravelReplies, TheBoardHearsEveryAnswerToItsRequests) {
    travelState.info = standingOn(EMPTY);
    std::vector<TravelChange> heard;
    travelChanged.connect(listener, [&](const TravelChange& change) { heard.push_back(change); });

    ASSERT_TRUE(robGoods(42));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(robGoods(42));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_RobGoods{REFUSED, 0, 0});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_RobGoods{OK, 1, 99});
    ASSERT_TRUE(digCell());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Dig{TravelResult::NothingToDig, 0});
    ASSERT_TRUE(digCell());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Dig{OK, 1});
    ASSERT_TRUE(acceptGoods());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_AcceptGoods{REFUSED});
    ASSERT_TRUE(rollDice(0));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_Dice{REFUSED, 0});
    using enum TravelChange::Kind;
    ASSERT_EQ(heard.size(), 6U);
    EXPECT_TRUE(heard[0].kind == Robbed && heard[0].result == REFUSED);
    EXPECT_EQ(heard[1].kind, Robbed);
    EXPECT_EQ(heard[1].report, 99);
    EXPECT_EQ(heard[2].result, TravelResult::NothingToDig);
    EXPECT_TRUE(heard[3].kind == Dug && heard[3].found);
    EXPECT_EQ(travelState.info->operate_num, 1) << "only the dig that was taken counts";
    EXPECT_TRUE(heard[4].kind == GoodsAnswered && heard[4].result == REFUSED);
    EXPECT_FALSE(travelState.info->status.has(TravelStatus::ESCORTING));
    EXPECT_TRUE(heard[5].kind == Rolled && heard[5].result == REFUSED);

    // An inn's purchase names the inn that the player stood on when it was sent.
    travelState.info->current_grid_id = INN;
    ASSERT_TRUE(buyInn());
    travelState.info->current_grid_id = EMPTY;
    s2c_dispatch_all.deliver(Packet_S2C_Travel_BuyInn{OK});
    EXPECT_TRUE(heard.back().kind == InnBought && heard.back().gridId == INN);
    EXPECT_TRUE(tipped("TRAVEL_61"));
    // One answered after the wait gave up is booked for its own cell; with no panel of it open any more, it is told
    // (over the panel that stayed it is not: the late answers' journey shows it).
    ASSERT_TRUE(buyInn());
    advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_S2C_Travel_BuyInn{OK});
    EXPECT_TRUE(heard.back().kind == InnBought && heard.back().gridId == EMPTY);
    EXPECT_FALSE(heard.back().waitedFor);
    EXPECT_TRUE(tipped("TRAVEL_61"));

    // The lap's reward may be claimed again once its 3 seconds' wait is over, as its popup allows.
    ASSERT_TRUE(takePassReward());
    advance(2.9);
    EXPECT_FALSE(takePassReward());
    advance(0.2);
    EXPECT_TRUE(takePassReward());
}

class TravelArrivals : public Journey {};

// An arrival counts for the day's activeness whether or not the board that asked for it is still open; a refusal, or
// an answer that no arrival asked for, counts nothing.
TEST_F(TravelArrivals, CountForTheDayWithoutTheBoard) {
    enterGame();
    settle();
    travelState.info = standingOn(EMPTY);
    const int before = server.count<Packet_c2s_ActivenessTaskFinished>();
    ASSERT_TRUE(arriveAtDestination());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_ArriveDst{OK, 9});
    ASSERT_TRUE(arriveAtDestination());
    s2c_dispatch_all.deliver(Packet_S2C_Travel_ArriveDst{REFUSED, 0});
    s2c_dispatch_all.deliver(Packet_S2C_Travel_ArriveDst{OK, 8});
    settle();
    EXPECT_EQ(server.count<Packet_c2s_ActivenessTaskFinished>(), before + 1);
    EXPECT_EQ(server.last<Packet_c2s_ActivenessTaskFinished>().taskID, static_cast<int>(Deed::Travel));
}

// The player's own row of a cell's list carries the player's own status, other bits and all; lists asked for one after
// the other each come back.
TEST_F(TravelReplies, TheOwnRowOfACellsPlayersRefreshesTheOwnStatus) {
    g_leadHero.rolename = "阿青";
    travelState.info = standingOn(EMPTY);
    std::vector<int> listed;
    travelChanged.connect(listener, [&](const TravelChange& change) {
        if (change.kind == TravelChange::Kind::Players) listed.push_back(change.gridId);
    });
    // Two cells asked for one after the other: each list comes back, in the order asked for.
    askForCellPlayers(BOSS);
    askForCellPlayers(EMPTY);
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridPlayers{{.is_end = 1}, {}});
    EXPECT_EQ(travelState.cellPlayers->gridId, BOSS);
    const GridPlayer other{.name = "叶听雨", .charac_id = 7, .status = {TravelStatus::ESCORTING}};
    const GridPlayer own{.name = "阿青", .charac_id = 1, .status = {TravelStatus::ROB_PROTECTED | 64}};
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridPlayers{{.is_end = 0}, {other}});
    EXPECT_EQ(travelState.cellPlayers->gridId, BOSS) << "the list is whole only with its last page";
    s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridPlayers{{.is_end = 1, .offset = 1}, {own}});
    ASSERT_TRUE(travelState.cellPlayers);
    EXPECT_EQ(travelState.cellPlayers->gridId, EMPTY);
    EXPECT_EQ(travelState.cellPlayers->players.size(), 2u);
    EXPECT_EQ(travelState.info->status.bits, TravelStatus::ROB_PROTECTED | 64);
    EXPECT_THAT(listed, ElementsAre(BOSS, EMPTY)) << "the later list is not lost to the earlier ask";
}

// A notice names its player through the one markup writer, fills the boss in the same pass and links a replay only when
// there is a fight to replay.
TEST_F(TravelReplies, NoticesBecomeChatLinesWithEscapedNamesAndReplays) {
    const std::string name = "{1}<b>'";
    s2c_dispatch_all.deliver(Packet_S2C_Travel_BossDeadNtf{name, 3, 1, BOSS, 42, 1});
    const ChatMessage& boss = g_chatMsg.back();
    EXPECT_EQ(boss.channel_id, ChatChannel::CC_ALL_SERVER);
    EXPECT_EQ(boss.msg.front().text, name) << "the name is shown as it is, placeholders and all";
    EXPECT_THAT(boss.message, HasSubstr(travelGridNpc(BOSS, 1)->name));
    EXPECT_THAT(boss.message, HasSubstr("/1.1.7/Preloader.html?sid=42'")) << "the link names the report's page";
    EXPECT_THAT(boss.message, HasSubstr(commonText("TRAVEL_7_1")));

    s2c_dispatch_all.deliver(Packet_S2C_Travel_BossDeadNtf{"x", 3, 1, BOSS, 0, 99});
    EXPECT_THAT(g_chatMsg.back().message, Not(HasSubstr("sid="))) << "no report, no link";
    EXPECT_THAT(g_chatMsg.back().message, HasSubstr("x")) << "an unknown boss leaves the line without its name";

    s2c_dispatch_all.deliver(Packet_S2C_Travel_RobGoodsNtf{"y", 1, 0, 5});
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);
    EXPECT_EQ(g_chatMsg.back().innerForceRound, 0);
    EXPECT_THAT(g_chatMsg.back().message, HasSubstr("sid=5"));
    s2c_dispatch_all.deliver(Packet_S2C_Travel_MeditationNtf{"z", 1, 2, 60, 0});
    EXPECT_EQ(g_chatMsg.back().innerForceRound, 2);
}

TEST(TravelFormulas, EncounterMoneyAndLostLife) {
    EXPECT_EQ(calcTravelDlgRewardMoney(35, 9), 1750);
    EXPECT_EQ(calcTravelDlgRewardMoney(1, 9), 50) << "real division";
    EXPECT_EQ(calcTravelDlgPunishMoney(35, 4), 140);
    EXPECT_EQ(calcTravelFightDecLife(600, 1000, 20), 2);
    EXPECT_EQ(calcTravelFightDecLife(1000, 1000, 20), 0);
}

}  // namespace
}  // namespace ink::test

namespace ink::test {
namespace {

using TravelWithSandbox = Journey;

// Over the wire with the sandbox's board: the entry opens, the board arrives in pages without its last cell, and a
// throw walks the veteran on, with the action point spent.
TEST_F(TravelWithSandbox, AThrowWalksTheBoardAndTheOthersEscortAndRob) {
    enterGameAsVeteran();
    int opened = 0;
    Owner listener;
    travelBoardOpens.connect(listener, [&] { ++opened; });
    enterTravel();
    askForBoard();
    settle();
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(travelState.info && travelState.cells);
    EXPECT_EQ(static_cast<int>(travelState.cells->size()), travelLastGridId() - 1);
    EXPECT_TRUE(travelState.info->status.has(TravelStatus::ESCORTING));

    const int from = travelState.info->current_grid_id, points = travelState.info->current_action_points;
    // The player's own row and own inn carry the player's inner force, which colours the name.
    ASSERT_GT(g_leadHero.inner_force_lvl, 0);
    askForCellPlayers(from);
    settle();
    ASSERT_TRUE(travelState.cellPlayers);
    const auto own = std::ranges::find_if(travelState.cellPlayers->players, isOwnTravelRow);
    ASSERT_NE(own, travelState.cellPlayers->players.end());
    EXPECT_EQ(own->innerForceLvl, g_leadHero.inner_force_lvl);
    const auto ownInn = std::ranges::find_if(*travelState.cells, [](const TravelBoardCell& cell) {
        return cell.info.inn_info && cell.info.inn_info->name == g_leadHero.rolename;
    });
    ASSERT_NE(ownInn, travelState.cells->end());
    EXPECT_EQ(ownInn->info.inn_info->innerForceLvl, g_leadHero.inner_force_lvl);
    ASSERT_TRUE(rollDice(0));
    settle();
    const int thrown = travelState.info->current_dice_point;
    ASSERT_GT(thrown, 0);
    ASSERT_TRUE(beginTravelAction());
    settle();
    // A walk under way ends on the board.
    std::vector<TravelResult> leaving;
    s2c_dispatch_all.listen<Packet_S2C_Travel_Leave>(listener,
                                                     [&](const auto& reply) { leaving.push_back(reply.result); });
    ASSERT_TRUE(leaveTravel());
    settle();
    EXPECT_THAT(leaving, ElementsAre(Ne(TravelResult::Ok)));
    ASSERT_TRUE(arriveAtDestination());
    settle();
    EXPECT_EQ(travelState.info->current_grid_id, from + thrown);
    EXPECT_EQ(travelState.info->current_action_points, points - 1);
    EXPECT_EQ(travelState.info->current_dice_point, 0);

    // What the cell pays is noted in the log, as much as was paid.
    ASSERT_EQ(travelCellTypeOf(travelState.info->current_grid_id), TravelCell::GRID_ENCOUNTER);
    const double moneyBefore = g_leadHero.money;
    ASSERT_TRUE(takeCellReward(TravelCell::GRID_ENCOUNTER));
    settle();
    ASSERT_TRUE(askForTravelEvents());
    settle();
    ASSERT_TRUE(travelState.events && travelState.events->size() > 3);
    const TravelEventInfo& paid = travelState.events->back();
    EXPECT_EQ(paid.type, 3);
    EXPECT_EQ(paid.grid_id, from + thrown);
    ASSERT_TRUE(paid.res && paid.res->money);
    EXPECT_GT(*paid.res->money, 0);
    EXPECT_EQ(*paid.res->money, g_leadHero.money - moneyBefore);
    // The toll that the log says another paid at the player's inn is the one the board charges there.
    const auto toll = std::ranges::find(*travelState.events, 22, &TravelEventInfo::type);
    ASSERT_NE(toll, travelState.events->end());
    ASSERT_TRUE(toll->inn && toll->player);
    EXPECT_EQ(toll->inn->passMoney, travelGrid(toll->grid_id)->obj->innTax);
    EXPECT_EQ(travelGrid(toll->grid_id)->type, TravelGridType::GRID_INN);

    // The others' robber catches up with one of their escorts within a few minutes.
    const std::size_t lines = g_chatMsg.size();
    waitUntil([&] { return g_chatMsg.size() > lines; }, 4 * 60);
}

// The board lets in only a role that has come far enough for it; the travel state that follows opens nothing.
TEST_F(TravelWithSandbox, ARoleNotYetFarEnoughIsRefusedTheBoard) {
    enterGame();
    ASSERT_FALSE(functionIsOpen(GameFunction::Travel));
    int opened = 0;
    Owner listener;
    travelBoardOpens.connect(listener, [&] { ++opened; });
    enterTravel();
    settle();
    EXPECT_EQ(travelState.entry, TravelEntry::Refused);
    EXPECT_TRUE(travelState.info.has_value());
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace ink::test
