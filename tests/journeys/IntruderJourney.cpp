#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/eventRewards.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/intruder/IntruderLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/state/Constants.h"
#include "game/state/IntruderStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/WarRewards.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/WarFigures.h"
#include "game/toolkit/WarMapFrame.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// The sandbox opens the defence at the login: two minutes to the start, and twenty of fighting.
constexpr double UNTIL_START = 2 * 60, RUNNING = 20 * 60;
/// The field changes every three seconds; the player wins the first brush and loses the third.
constexpr double BEAT = 3;

using IntruderJourney = Journey;

// The veteran joins the defence while it gets ready, lights the beacon, walks out onto the field once the fighting
// starts, sees the scouts get through, loses a brush and pays to revive; the end leaves the map, and the hub pays
// the reward.
TEST_BOTH_EDITIONS(IntruderJourney, DefendsTheCastleLightsTheBeaconRevivesAndClaimsTheReward) {
    enterGameAsVeteran();
    ASSERT_TRUE(g_IntruderInfo);
    EXPECT_EQ(g_IntruderInfo->state, INTRUDER_READY);
    // The query is answered before the current task tells which functions are open; the dot follows once it has.
    EXPECT_TRUE(isButtonMarked(BTN_INTRUDER)) << "the defence gets ready, and he may join it";
    ASSERT_TRUE(g_intruder_reward) << "the veteran has one from an earlier defence";
    // He finished it sixth: the money and experience follow his level and place, and of the items only the first kind
    // is paid, in the count of his place.
    EXPECT_EQ(g_intruder_reward->money, std::floor(calcIntruderMoney(g_leadHero.level, 6)));
    EXPECT_EQ(g_intruder_reward->exp, static_cast<int>(calcIntruderExp(g_leadHero.level, 6)));
    ASSERT_EQ(g_intruder_reward->item.size(), 1u);
    EXPECT_EQ(g_intruder_reward->item[0].count, calcIntruderItemCount(0, 6));

    // The entry of the daily events list.
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_IntruderJoin>(), 1);
    EXPECT_EQ(layer.defenceLine().text(), "1000/1000");
    EXPECT_DOUBLE_EQ(layer.defenceFill(), 1.0);
    EXPECT_EQ(layer.npcCount(), 7u);
    EXPECT_EQ(layer.g_role_list().size(), 4u);
    EXPECT_EQ(layer.frame().rankLines().front(), "") << "not ranked yet";
    EXPECT_TRUE(shows(containing(commonText("castelet.time.ready"))));
    EXPECT_TRUE(shows(text("LV 3")));
    // The difficulty's tip names the level and leaves the phase and its countdown in sight.
    tap(picture("UI/ui_4_230.png"));
    advance(0.2);
    const Node* levelTip = Target(a<TipLayer>()).find();
    ASSERT_TRUE(levelTip);
    EXPECT_TRUE(shows(containing(commonText("INTRUDER_26"))));
    EXPECT_FALSE(levelTip->screenBounds().intersects(layer.frame().phaseLine().screenBounds()));
    advance(3);
    EXPECT_FALSE(shows(text("battle.label.recoverTimes"))) << "a defender's revivals are not counted";
    EXPECT_TRUE(shows(containing(commonText("battle.label.fightCD"))));
    screenshot("intruder/ready");
    // The beacon stands under the defence value, clear of its icon and bar.
    EXPECT_FALSE(picture("UI/ui_4_194.png")
                     .all()
                     .front()
                     ->screenBounds()
                     .intersects(picture("UI/ui_13_319.png").all().front()->screenBounds()));

    // Only the defenders' ground is open before the start.
    tapAt({470, 160});
    EXPECT_TRUE(layer.showsDestination()) << "a marker stands where he goes";
    advance(0.5);
    EXPECT_LE(server.last<Packet_C2S_MapRoleMove>().x, 412);
    EXPECT_LE(layer.walkBounds().right, 412);

    // The beacon, for gold: it burns on the map, once for the purchase and once more for the notice of it.
    const double gold = g_leadHero.golds;
    tap(picture("UI/ui_4_194.png"));
    // The price's sentence, a comma, the share's sentence and the share with its question mark.
    EXPECT_TRUE(shows(containing(commonText("intruder.fight.goldFire", "", 200) + ",")));
    EXPECT_TRUE(shows(containing(commonText("INTRUDER_25"))));
    EXPECT_TRUE(shows(containing("30%?")));
    screenshot("intruder/beaconQuestion");
    tap(text("common.label.ok"));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_IntruderBuyBeacon>(), 1);
    EXPECT_EQ(g_leadHero.golds, gold - 200);
    EXPECT_EQ(g_leadHero.golds, record().golds);
    EXPECT_EQ(layer.fireCount(), 2);
    EXPECT_TRUE(tipped(commonText("INTRUDER_24", g_leadHero.rolename)));
    // A second purchase is refused before it is sent.
    tap(picture("UI/ui_4_194.png"));
    tap(text("common.label.ok"));
    EXPECT_TRUE(tipped("intruder.fight.fireIsFired"));
    EXPECT_EQ(server.count<Packet_C2S_IntruderBuyBeacon>(), 1);
    // A purchase answered that nobody asked for lights nothing.
    s2c_dispatch_all.deliver(Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult::Bought});
    settle();
    EXPECT_EQ(layer.fireCount(), 2);
    screenshot("intruder/beacon");

    // The start widens the ground as far as the intruders' camp.
    jump(UNTIL_START);
    advance(1);
    EXPECT_EQ(g_IntruderInfo->state, INTRUDER_RUNNING);
    EXPECT_TRUE(isButtonMarked(BTN_INTRUDER));
    EXPECT_EQ(layer.walkBounds().right, 2065);
    EXPECT_TRUE(shows(containing(commonText("castelet.time.start"))));
    tapAt({470, 160});
    advance(1);
    EXPECT_GT(server.last<Packet_C2S_MapRoleMove>().x, 412);

    // He beats the first scout, which ranks him; the other reaches the castle and the defence falls. The outcome
    // floats up from three quarters of the window's height.
    const auto outcome = text("battle.label.fightSuccessed");
    waitUntil([&] { return countOf(outcome) > 0; }, 2 * BEAT);
    EXPECT_GT(outcome.all().front()->toScreenTransform()(Point{}).y, SCREEN.height * 0.7);
    advance(2 * BEAT);
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    EXPECT_THAT(layer.frame().rankLines().front(), testing::HasSubstr(g_leadHero.rolename));
    // The points stand apart from their word where the edition writes words apart.
    const auto own = std::ranges::find(g_IntruderInfo->rank, g_leadHero.rolename, &RankInfo::name);
    ASSERT_NE(own, g_IntruderInfo->rank.end());
    EXPECT_THAT(layer.frame().rankLines().front(),
                testing::EndsWith(amountOfUnit(own->hurt_val, "dailytask.label.score")));
    EXPECT_EQ(layer.defenceLine().text(), "900/1000");
    EXPECT_DOUBLE_EQ(layer.defenceFill(), 0.9);
    EXPECT_FALSE(layer.findNpc(1)->isVisible());
    EXPECT_FALSE(layer.findNpc(2)->isVisible());
    screenshot("intruder/fighting");

    // He loses the next: down, and the revival for gold is offered.
    advance(BEAT);
    EXPECT_TRUE(tipped("battle.label.fightFailed"));
    EXPECT_TRUE(shows(text("castelet.fight.died")));
    tap(text("common.label.ok"));
    advance(1);
    EXPECT_TRUE(layer.showsRevival());
    // He lies where the notice put him, his life bar and name lowered to the fallen body.
    ASSERT_TRUE(layer.ownAvatar());
    EXPECT_DOUBLE_EQ(layer.ownAvatar()->hpBar().position().y, MapAvatar::DEFEATED_BAR);
    // He goes on lying there, the pose repeating, until he revives.
    EXPECT_THAT(layer.ownAvatar()->sprite().picturePath(), testing::EndsWith("_g"));
    EXPECT_TRUE(layer.ownAvatar()->sprite().isPlaying());
    // The time to revival stands alone on its line, large and red.
    const Label& revivalClock = layer.frame().fightStateLine();
    EXPECT_THAT(revivalClock.text(), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
    EXPECT_NEAR(revivalClock.height() / layer.frame().phaseLine().height(), 16.5 / 12, 0.05);
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tapAt({240, 120});
    advance(0.5);
    EXPECT_TRUE(tipped("castelet.tip.diedMove"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves);
    screenshot("intruder/down");

    const double before = g_leadHero.golds;
    tap(picture("UI/ui_7_95_1.png"));
    EXPECT_TRUE(shows(containing(commonText("intruder.fight.recover"))));
    tap(text("common.label.yes"));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_IntruderRevival>(), 1);
    EXPECT_FALSE(layer.showsRevival());
    EXPECT_EQ(g_leadHero.golds, before - 5);
    EXPECT_EQ(g_leadHero.golds, record().golds);

    // The camp keeps sending intruders as the defenders beat them, and they march on the castle.
    advance(30 * BEAT);
    int newest = 0;
    for (int id = 1; id < 200; ++id) {
        if (layer.findNpc(id)) newest = id;
    }
    EXPECT_GT(newest, 12) << "the first wave was seven";
    EXPECT_TRUE(layer.findNpc(newest)->isVisible());
    screenshot("intruder/reinforced");

    // The end: its alert leaves the map, whichever button is pressed.
    jump(RUNNING);
    advance(1);
    EXPECT_EQ(g_IntruderInfo->state, INTRUDER_ENDED);
    EXPECT_FALSE(isButtonMarked(BTN_INTRUDER));
    EXPECT_TRUE(shows(text("INTRUDER_1")) || shows(text("intruder.fight.failed")));
    screenshot("intruder/ended");
    tap(text("common.label.cancel"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_IntruderExit>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_IntruderRewardQuery>(), 2) << "at login and after the end";

    // The hub pays the earlier reward first; the one just earned follows.
    const double money = g_leadHero.money;
    openFromWelfareHub("UI/392_1.png");
    waitFor<RewardLayer>();
    advance(1);
    screenshot("intruder/reward");
    tap(picture("UI/029.png").in(a<RewardLayer>()));
    waitWhileBusy();
    settle();
    EXPECT_EQ(server.last<Packet_C2S_IntruderRewardRecv>().idx, 0);
    EXPECT_GT(g_leadHero.money, money);
    EXPECT_EQ(g_leadHero.money, record().money);
    EXPECT_TRUE(g_intruder_reward) << "the second reward";
    EXPECT_TRUE(isButtonMarked(BTN_INTRUDERREWARD));

    // Once over, the event is not joined again.
    IntruderLayer::loadIntruder();
    EXPECT_TRUE(tipped("intruder.fight.time"));
    EXPECT_EQ(server.count<Packet_C2S_IntruderJoin>(), 1);
}

// A tap on a figure, a player's or an intruder's, is taken by the figure and does nothing: the own figure stays.
TEST_F(IntruderJourney, ATapOnAFigureWalksNobody) {
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    ASSERT_GT(layer.g_role_list().size(), 1u);
    ASSERT_TRUE(layer.findNpc(1));
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    for (const auto& [id, figure] : layer.g_role_list()) tap(*figure);
    tap(*layer.findNpc(1));
    advance(0.5);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves);
    EXPECT_FALSE(layer.showsDestination());
    EXPECT_FALSE(layer.ownAvatar()->isWalking());
}

// One who falls while he drags over the field goes on telling the server of the drag's steps and is told nothing:
// his figure stays where it lies. A new touch is refused with the tip.
TEST_F(IntruderJourney, OneWhoFallsWhileHeDragsSendsTheStepsAndLiesStill) {
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    ASSERT_TRUE(layer.findNpc(1));
    const MapAvatar& own = *layer.ownAvatar();
    const Point down{380, 110};
    director().touchDown(down);
    advance(0.5);
    const Point lies = layer.geometry.pointToWeb(own.position());
    push(Packet_S2C_IntruderFightNtf{{.result = NpcFightResult::Lost,
                                      .role_id = g_leadHero.roleid,
                                      .role_hp = 0,
                                      .role_recover_cd = 60,
                                      .role_x = static_cast<std::int16_t>(lies.x),
                                      .role_y = static_cast<std::int16_t>(lies.y),
                                      .npc_id = 1,
                                      .npc_hp = 50}});
    advance(2);
    ASSERT_FALSE(own.isLock) << "the blow has played";
    const Point before = own.position();
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    for (int step = 1; step <= FOLLOW_INTERVAL_TIME; ++step) {
        advance(0.02);
        director().touchMove(down + Point{0, -4.0 * step});
    }
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1) << "the step is sent";
    EXPECT_FALSE(tipped("castelet.tip.diedMove"));
    EXPECT_EQ(own.position(), before) << "the fallen figure stays";
    EXPECT_FALSE(layer.showsDestination());
    director().touchUp(down + Point{0, -40});
    settle();
    if (shows(text("castelet.fight.died"))) tap(text("common.label.ok"));
    tapAt(down);
    advance(0.5);
    EXPECT_TRUE(tipped("castelet.tip.diedMove"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1);
}

// The server's word on the own walks is not followed: the own figure walks as the touches say. A drag of fewer than
// ten steps asks for its end at the release and walks no further; a longer one re-aims on its tenth step and ends with
// the stop. Another player's walk starts where the server says, and one to where he stands ends at once and is reported
// as every walk's end is. A player told twice keeps one figure and his newer entry; a leaving of one never shown
// changes nothing.
TEST_F(IntruderJourney, WalksAsTheTouchesSayAndOthersAsTheServerSays) {
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    MapAvatar& own = *layer.ownAvatar();
    const auto onMap = [&](const MapAvatar& figure) { return layer.geometry.pointToWeb(figure.position()); };
    const auto near = [](Point a, Point b) { return (a - b).length() < 1.5; };

    const Point stood = onMap(own);
    push(
        Packet_S2C_MapRoleMove{.charac_id = g_leadHero.roleid, .src_x = 100, .src_y = 500, .dst_x = 300, .dst_y = 600});
    advance(1);
    EXPECT_TRUE(near(onMap(own), stood)) << "the echo of an own walk moves nothing";

    const Point down{380, 110};
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    director().touchDown(down);
    settle();
    const Packet_C2S_MapRoleMove aimed = server.last<Packet_C2S_MapRoleMove>();
    for (int step = 1; step < FOLLOW_INTERVAL_TIME; ++step) director().touchMove(down + Point{0, -4.0 * step});
    settle();
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1);
    const int stops = server.count<Packet_C2S_MapRoleMoveStop>();
    director().touchUp(down + Point{0, -40});
    settle();
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 2) << "the release is asked for";
    EXPECT_NE(server.last<Packet_C2S_MapRoleMove>().y, aimed.y);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMoveStop>(), stops);
    advance(4);
    EXPECT_TRUE(near(onMap(own), {double(aimed.x), double(aimed.y)})) << "he walks only where the drag began";

    director().touchDown(down);
    settle();
    for (int step = 1; step <= FOLLOW_INTERVAL_TIME; ++step) director().touchMove(down + Point{0, -4.0 * step});
    settle();
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 4) << "the tenth step re-aims";
    const Packet_C2S_MapRoleMove reaimed = server.last<Packet_C2S_MapRoleMove>();
    const int stopsBefore = server.count<Packet_C2S_MapRoleMoveStop>();
    director().touchUp(down + Point{0, -40});
    settle();
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMoveStop>(), stopsBefore + 1);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 4);
    advance(4);
    EXPECT_TRUE(near(onMap(own), {double(reaimed.x), double(reaimed.y)}));

    const auto other =
        std::ranges::find_if(layer.g_role_list(), [](const auto& entry) { return entry.first != g_leadHero.roleid; });
    ASSERT_NE(other, layer.g_role_list().end());
    const std::int64_t otherId = other->first;
    MapAvatar& him = *other->second;
    const int stopsThen = server.count<Packet_C2S_MapRoleMoveStop>();
    push(Packet_S2C_MapRoleMove{.charac_id = otherId, .src_x = 150, .src_y = 520, .dst_x = 150, .dst_y = 520});
    advance(0.1);
    EXPECT_TRUE(near(onMap(him), {150, 520}));
    EXPECT_FALSE(him.isWalking());
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMoveStop>(), stopsThen + 1) << "a walk to where he stands ends at once";
    push(Packet_S2C_MapRoleMove{.charac_id = otherId, .src_x = 60, .src_y = 600, .dst_x = 260, .dst_y = 600});
    EXPECT_TRUE(near(onMap(him), {60, 600})) << "the walk starts at its source";
    advance(1.5);
    EXPECT_TRUE(near(onMap(him), {260, 600}));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMoveStop>(), stopsThen + 2);

    const std::size_t figures = layer.g_role_list().size(), listed = g_IntruderInfo->player.size();
    PlayerInfo again = *g_IntruderInfo->findPlayer(otherId);
    again.hurt_val += 50;
    push(Packet_S2C_IntruderJoinNtf{again});
    push(Packet_S2C_IntruderExitNtf{.role_id = 990099});
    EXPECT_EQ(layer.g_role_list().size(), figures);
    EXPECT_EQ(layer.findAvatar(otherId), &him);
    EXPECT_EQ(g_IntruderInfo->player.size(), listed);
    EXPECT_EQ(g_IntruderInfo->findPlayer(otherId)->hurt_val, again.hurt_val);
}

// A defender who comes after the start gets a figure on the field, and loses it when he goes; the event's list keeps
// his entry.
TEST_F(IntruderJourney, ADefenderWhoComesLateStandsOnTheFieldUntilHeLeaves) {
    constexpr std::int64_t LATECOMER = 870004;
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    EXPECT_FALSE(layer.g_role_list().contains(LATECOMER));

    jump(UNTIL_START);
    waitUntil([&] { return layer.g_role_list().contains(LATECOMER); }, 3 * BEAT);
    ASSERT_TRUE(g_IntruderInfo->findPlayer(LATECOMER));
    EXPECT_TRUE(shows(text(g_IntruderInfo->findPlayer(LATECOMER)->name)));
    screenshot("intruder/latecomer");

    // He walks up to the front, and his walk's end is reported as the player's own are.
    Owner listening;
    std::optional<Packet_S2C_MapRoleMove> walk;
    s2c_dispatch_all.listen<Packet_S2C_MapRoleMove>(listening, [&](const auto& move) {
        if (move.charac_id == LATECOMER) walk = move;
    });
    waitUntil([&] { return walk.has_value(); }, 3 * BEAT);
    const int stops = server.count<Packet_C2S_MapRoleMoveStop>();
    advance(0.5);
    ASSERT_TRUE(layer.findAvatar(LATECOMER));
    EXPECT_TRUE(layer.findAvatar(LATECOMER)->isWalking());
    advance(1);
    const Point front = layer.geometry.pointToMobile({double(walk->dst_x), double(walk->dst_y)});
    EXPECT_NEAR(layer.findAvatar(LATECOMER)->position().x, front.x, 0.5);
    EXPECT_FALSE(layer.findAvatar(LATECOMER)->isWalking());
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMoveStop>(), stops + 1);

    waitUntil([&] { return !layer.g_role_list().contains(LATECOMER); }, 8 * BEAT);
    EXPECT_TRUE(g_IntruderInfo->findPlayer(LATECOMER)) << "the list keeps his entry";

    // A fight of his, now that he is off the map, or of the own player with an intruder that the map lacks, is
    // not booked: neither his entry nor the ranking moves.
    const auto scores = [] {
        std::vector<std::pair<std::string, int>> rows;
        for (const RankInfo& row : g_IntruderInfo->rank) rows.emplace_back(row.name, row.hurt_val);
        return rows;
    };
    const auto ranking = scores();
    const int ownHurt = g_IntruderInfo->findPlayer(g_leadHero.roleid)->hurt_val;
    const int hisHurt = g_IntruderInfo->findPlayer(LATECOMER)->hurt_val;
    const auto fight = [](std::int64_t roleId, std::int32_t npcId) {
        return Packet_S2C_IntruderFightNtf{{.result = NpcFightResult::Won,
                                            .role_id = roleId,
                                            .role_hp = 100,
                                            .hurt_val = 99999,
                                            .rank = 1,
                                            .npc_id = npcId,
                                            .npc_hp = 0}};
    };
    push(fight(LATECOMER, 1));
    push(fight(g_leadHero.roleid, 777777));
    advance(0.5);
    EXPECT_EQ(scores(), ranking);
    EXPECT_EQ(g_IntruderInfo->findPlayer(LATECOMER)->hurt_val, hisHurt);
    EXPECT_EQ(g_IntruderInfo->findPlayer(g_leadHero.roleid)->hurt_val, ownHurt);

    // One who leaves the running defence waits a while before he may join it again; the wait is not shown.
    layer.close();
    waitFor<SceneLayer>();
    IntruderLayer::loadIntruder();
    advance(0.5);
    EXPECT_TRUE(tipped("intruder.fight.enterCD"));
    EXPECT_FALSE(shows(a<IntruderLayer>()));
    advance(10);
    IntruderLayer::loadIntruder();
    IntruderLayer& again = waitFor<IntruderLayer>();

    // He fell in the brush that he lost before leaving: he is still down for what is left of his time, and revives
    // when it is up.
    const PlayerInfo* own = g_IntruderInfo->findPlayer(g_leadHero.roleid);
    ASSERT_TRUE(own);
    EXPECT_GT(own->fh_cd, 0);
    EXPECT_LT(own->fh_cd, 60) << "the time that he was down off the map counts";
    advance(1.5);
    EXPECT_TRUE(again.showsRevival());
    // He asks what an early revival costs, and revives of himself before he answers: his yes pays for nothing.
    const double golds = g_leadHero.golds;
    tap(picture("UI/ui_7_95_1.png"));
    EXPECT_TRUE(shows(containing(commonText("intruder.fight.recover"))));
    waitUntil([&] { return !again.showsRevival(); }, 60);
    tap(text("common.label.yes"));
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_IntruderRevival>(), 0);
    EXPECT_FALSE(g_isGoldFh);
    EXPECT_EQ(g_leadHero.golds, golds);
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tapAt({200, 120});
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1) << "revived, he walks";

    // The defence falls with time still to run: the phase line tells its end and no time left.
    ASSERT_GT(g_IntruderInfo->count_down.left(), 60);
    s2c_dispatch_all.deliver(Packet_S2C_IntruderEndNtf{.result = IntruderDefence::Failed, .defense_val = 0});
    advance(1.5);
    EXPECT_EQ(again.frame().phaseLine().text(), commonText("castelet.time.end"));
    EXPECT_TRUE(shows(text("intruder.fight.failed")));
}

// The defence ends while the city that he asked for on leaving is on its way: the end alert leaves nothing a second
// time, and the city opens once.
TEST_F(IntruderJourney, TheEndAlertAfterTheCloseButtonLeavesOnce) {
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    settle();
    server.holdReplies();
    tap(picture("UI/ui_7_56_1.png").in(layer));
    advance(0.5);
    s2c_dispatch_all.deliver(Packet_S2C_IntruderEndNtf{.result = IntruderDefence::Held, .defense_val = 600});
    tap(text("common.label.ok"));
    server.releaseReplies();
    waitFor<SceneLayer>();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_IntruderExit>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_MoveMap>(), 1);
}

// The early revival asks its price each time until "don't ask again" is ticked and answered with a yes: a tick
// undone by a no asks again, and once the tick holds a tap revives at once. Each paid revival takes its price once.
TEST_F(IntruderJourney, TheRevivalAsksUntilItsTickHoldsWithAYes) {
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    ASSERT_TRUE(layer.findNpc(1));
    server.answerWith<Packet_C2S_IntruderRevival>(Packet_S2C_IntruderRoleRevivalNtf{{g_leadHero.roleid}});
    const auto fallAndTapRevival = [&] {
        push(Packet_S2C_IntruderFightNtf{{.result = NpcFightResult::Lost,
                                          .role_id = g_leadHero.roleid,
                                          .role_hp = 0,
                                          .role_recover_cd = 60,
                                          .npc_id = 1,
                                          .npc_hp = 50}});
        advance(1);
        if (shows(text("castelet.fight.died"))) tap(text("common.label.ok"));
        advance(0.5);
        ASSERT_TRUE(layer.showsRevival());
        tap(picture("UI/ui_7_95_1.png"));
    };
    const auto question = containing(commonText("intruder.fight.recover"));
    const double golds = g_leadHero.golds;

    fallAndTapRevival();
    ASSERT_TRUE(shows(question));
    tap("common.alert.notip");
    tap("common.label.no");
    EXPECT_EQ(server.count<Packet_C2S_IntruderRevival>(), 0);
    tap(picture("UI/ui_7_95_1.png"));
    ASSERT_TRUE(shows(question)) << "the no undid the tick";
    tap("common.alert.notip");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_IntruderRevival>(), 1);
    EXPECT_FALSE(layer.showsRevival());
    EXPECT_EQ(g_leadHero.golds, golds - 5);

    fallAndTapRevival();
    EXPECT_FALSE(shows(question)) << "the tick held with the yes";
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_IntruderRevival>(), 2);
    EXPECT_FALSE(layer.showsRevival());
    EXPECT_EQ(g_leadHero.golds, golds - 10);
}

// A join asked again once the first one's wait gave up is answered twice: the map that the first answer opened stays,
// and the server hears of no leaving.
TEST_F(IntruderJourney, AJoinAskedAgainAfterItsWaitOpensTheMapOnce) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_IntruderJoin>();
    IntruderLayer::loadIntruder();
    advance(11);
    server.restore<Packet_C2S_IntruderJoin>();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    settle();
    ASSERT_EQ(server.count<Packet_C2S_IntruderJoin>(), 2);
    s2c_dispatch_all.deliver(Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::Joined,
                                                           .field = IntruderField{.defense_val = 800}});
    settle();
    EXPECT_EQ(&waitFor<IntruderLayer>(), &layer) << "the map is not built again";
    EXPECT_EQ(countOf(a<IntruderLayer>()), 1);
    EXPECT_EQ(server.count<Packet_C2S_IntruderExit>(), 0);
}

// A refusal that comes after the wait gave up tells nothing over the menu where the player stayed, and is told once
// he has closed that menu.
TEST_F(IntruderJourney, ALateRefusalIsToldOnceTheMenuThatAskedHasClosed) {
    enterGameAsVeteran();
    server.ignore<Packet_C2S_IntruderJoin>();
    for (const bool closes : {false, true}) {
        DailyLayer::show();
        waitFor<DailyLayer>();
        IntruderLayer::loadIntruder();
        advance(11);
        if (closes) tapClose(a<DailyLayer>());
        s2c_dispatch_all.deliver(Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::NoMoreToday});
        advance(0.5);
        EXPECT_EQ(static_cast<bool>(tipped("castelet.join.tip2")), closes) << (closes ? "closed" : "stayed");
        EXPECT_FALSE(shows(a<IntruderLayer>()));
        if (!closes) tapClose(a<DailyLayer>());
        advance(3);
    }
    EXPECT_EQ(server.count<Packet_C2S_IntruderExit>(), 0);
}

// Each time that he leaves the running defence he waits before he may come back; after the third time he may not
// come back that day.
TEST_F(IntruderJourney, OneWhoLeavesTheRunningDefenceThreeTimesIsKeptOffForTheDay) {
    enterGameAsVeteran();
    jump(UNTIL_START);
    advance(1);
    for (int visit = 1; visit <= 3; ++visit) {
        IntruderLayer::loadIntruder();
        waitFor<IntruderLayer>().close();
        waitFor<SceneLayer>();
        advance(11);
    }
    IntruderLayer::loadIntruder();
    advance(0.5);
    EXPECT_TRUE(tipped("castelet.join.tip2"));
    EXPECT_FALSE(shows(a<IntruderLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_IntruderJoin>(), 4);
}

// A move ends where it was sent, and the intruder keeps its stance or its stride there until the server moves it on;
// one sent nowhere stands in its stance at once.
TEST_F(IntruderJourney, AnIntruderKeepsItsStanceOrStrideOnceItArrives) {
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    const auto at = [](std::int16_t x, std::int16_t toX, std::int8_t state) {
        return IntruderNpcInfo{.npc_id = 900,
                               .npc_type = 1,
                               .x = x,
                               .y = 300,
                               .dst_x = toX,
                               .dst_y = 300,
                               .hp_percent = 100,
                               .state = state};
    };
    WalkingNpcFigure* npc = nullptr;
    const auto posing = [&](const char* suffix) {
        return countOf(picture("NPCModel/" + npc->model + suffix).in(*npc)) > 0;
    };
    // A walk in its stance, whose frames come during the walk; then a move sent nowhere.
    push(Packet_S2C_IntruderNpcMove{{at(200, 350, 0)}});
    advance(0.5);
    npc = layer.findNpc(900);
    ASSERT_TRUE(npc);
    advance(3);
    EXPECT_FALSE(npc->isWalking());
    EXPECT_TRUE(posing("_zd")) << "its stance goes on where it arrived";
    EXPECT_FALSE(posing("_dj"));
    push(Packet_S2C_IntruderNpcMove{{at(350, 350, 0)}});
    advance(0.5);
    EXPECT_TRUE(posing("_zd"));

    push(Packet_S2C_IntruderNpcMove{{at(350, 200, 1)}});
    advance(4);
    EXPECT_FALSE(npc->isWalking());
    EXPECT_TRUE(posing("_pd")) << "still striding after the walk";
    EXPECT_FALSE(posing("_dj"));
}

// A march that comes while an intruder still strikes the player it beat walks it on: the strike's end no longer stands
// it in the middle of its walk, and its bar shows at once the life that the fight left it.
TEST_F(IntruderJourney, AnIntruderMarchedOffInTheMiddleOfItsStrikeWalksOnWithTheLifeLeft) {
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    IntruderNpcInfo intruder{
        .npc_id = 900, .npc_type = 1, .x = 700, .y = 300, .dst_x = 700, .dst_y = 300, .hp_percent = 100, .state = 0};
    push(Packet_S2C_IntruderNpcMove{{intruder}});
    advance(0.5);
    ASSERT_TRUE(layer.findNpc(900));
    push(Packet_S2C_IntruderFightNtf{{.result = NpcFightResult::Lost,
                                      .role_id = g_leadHero.roleid,
                                      .role_pk_cd = 3,
                                      .role_recover_cd = 30,
                                      .hurt_val = 100,
                                      .rank = 1,
                                      .role_x = 650,
                                      .role_y = 300,
                                      .npc_id = 900,
                                      .npc_hp = 60}});
    advance(0.1);
    intruder.dst_x = 300;
    push(Packet_S2C_IntruderNpcMove{{intruder}});
    const WalkingNpcFigure& figure = *layer.findNpc(900);
    EXPECT_DOUBLE_EQ(figure.lifeShown(), 0.6);
    // Past the time that the strike's end waits for the strike's frames, and short of the march's eight seconds.
    advance(3);
    EXPECT_TRUE(figure.isWalking());
    EXPECT_THAT(figure.pose(), ::testing::EndsWith("_zd"));
    EXPECT_DOUBLE_EQ(figure.lifeShown(), 0.6);
}

// The names' switch turns each intruder's name over by itself: one that marches in while the names are hidden shows
// its name, and the next switch hides it as it shows the others'.
TEST_F(IntruderJourney, EachIntrudersNameTurnsOverByItself) {
    enterGameAsVeteran();
    IntruderLayer::loadIntruder();
    IntruderLayer& layer = waitFor<IntruderLayer>();
    advance(1);
    const auto intruder = [](int id) {
        return IntruderNpcInfo{
            .npc_id = id, .npc_type = 1, .x = 400, .y = 300, .dst_x = 300, .dst_y = 300, .hp_percent = 100, .state = 1};
    };
    push(Packet_S2C_IntruderNpcMove{{intruder(900)}});
    advance(0.5);
    ASSERT_TRUE(layer.findNpc(900));
    tap(a<TickBox>().near("battle.label.showName"));
    EXPECT_FALSE(layer.findNpc(900)->isNameShown());
    push(Packet_S2C_IntruderNpcMove{{intruder(901)}});
    advance(0.5);
    ASSERT_TRUE(layer.findNpc(901));
    EXPECT_TRUE(layer.findNpc(901)->isNameShown());
    tap(a<TickBox>().near("battle.label.showName"));
    EXPECT_TRUE(layer.findNpc(900)->isNameShown());
    EXPECT_FALSE(layer.findNpc(901)->isNameShown());
}

}  // namespace
}  // namespace ink::test
