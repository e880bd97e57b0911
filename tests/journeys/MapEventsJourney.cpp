#include <filesystem>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_crossbridge.h"
#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_crossbridge.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/mapevents/BridgeLayer.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/screens/mapevents/GrandMotherLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/EscapeKillStore.h"
#include "game/state/ItemStore.h"
#include "game/state/PendingRequest.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_crossBridge.h"
#include "game/tables/xml_escapeKill.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/ItemNotices.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// Joining stays open for four minutes after the first query, the fight lasts eight, and a minute later the next
/// round opens.
constexpr double UNTIL_START = 240, FIGHT = 480, BREAK = 60;
constexpr std::int64_t NEAR_RIVAL = 930003, FAR_RIVAL = 930004, DOWN_RIVAL = 930006, LATECOMER = 930051;
constexpr int GRANNY = 300033;

class MapEventsJourney : public Journey {
protected:
    static const EscapeTexts& texts() { return g_escapeConfig->text; }

    EscapeKillLayer& joinEscape() {
        EscapeKillLayer::loadEscape();
        tap(text(texts().enter_confirm));
        tap("common.label.yes");
        return waitFor<EscapeKillLayer>();
    }

    BridgeLayer& visitTheGranny() {
        tap(cityNpc(GRANNY));
        GrandMotherLayer& granny = waitFor<GrandMotherLayer>();
        tap(text("bridge.label.geiwo").in(granny));
        return waitFor<BridgeLayer>();
    }

    /// A node with all that it holds.
    static int nodesIn(const Node& node) {
        int count = 1;
        for (const Node* child : node.children()) count += nodesIn(*child);
        return count;
    }

    void watchFight() {
        waitFor<SingleBattleLayer>();
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
    }
};

// The veteran joins with a key while joining is open, may not attack before the start, then taps a rival across the
// map: his figure walks up to it and attacks on arrival. The fight's log row replays the fight, and when the event
// ends the reward popup leads back to the city; the next round opens a minute later.
TEST_BOTH_EDITIONS(MapEventsJourney, JoinsTheEscapeKillWalksUpToARivalBeatsItAndTakesTheReward) {
    enterGameAsVeteran();
    ASSERT_TRUE(g_escapeKill);
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_READY);
    // The query is answered before the current task tells which functions are open; the dot follows once it has.
    EXPECT_TRUE(isButtonMarked(BTN_ESCAPEKILL)) << "joining is open, and he may join";
    const int key = g_escapeConfig->config.con_entry_key;
    const int keys = getCurrentItemCount(key);
    const std::optional<std::int64_t> keyRow = getCurrentItemId(key);
    // The server announces the round.
    push(Packet_S2C_EscapeKillReadyNtf{.count_down = static_cast<std::int32_t>(g_escapeKill->count_down.left())});
    EXPECT_TRUE(tipped(texts().states.at(0).value));
    EXPECT_TRUE(shows(containing(texts().states.at(0).value)));

    EscapeKillLayer& layer = joinEscape();
    EXPECT_EQ(runningScene().childByTag(ESCAPE_LAYER_TAG), &layer);
    EXPECT_EQ(layer.killerList().at(DOWN_RIVAL).hpPercent, 40) << "down from an earlier fight";
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_EscapeKillJoin>().key_id, keyRow);
    EXPECT_EQ(getCurrentItemCount(key), keys - 1);
    EXPECT_EQ(layer.killerList().size(), 7u);
    EXPECT_EQ(layer.playerCount().text(), fillPlaceholders(texts().player_few_value, {7}));
    screenshot("escapekill/ready");
    // The lead's figure is one of the crowd: no ring under it and no titles over it, and as narrow as a rival's.
    const MapAvatar& lead = *layer.findAvatar(g_leadHero.roleid);
    const MapAvatar& rival = *layer.findAvatar(NEAR_RIVAL);
    EXPECT_EQ(lead.size().width, 30);
    EXPECT_EQ(lead.size(), rival.size());
    EXPECT_EQ(nodesIn(lead), nodesIn(rival));

    tap(*layer.findAvatar(FAR_RIVAL));
    EXPECT_TRUE(tipped(texts().cannotFight_value));
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 0);
    advance(5);
    EXPECT_TRUE(layer.findAvatar(LATECOMER)) << "a latecomer joined";
    EXPECT_EQ(layer.killerList().at(DOWN_RIVAL).recover_cd, 0);
    EXPECT_EQ(layer.killerList().at(DOWN_RIVAL).hpPercent, 100) << "the life bar climbed back as the rival recovered";

    jump(UNTIL_START);
    advance(0.5);
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_RUNNING);
    EXPECT_TRUE(tipped(texts().states.at(1).value));

    // Too far to strike: the lead walks up first, and the attack goes out when his own walk ends.
    tap(*layer.findAvatar(FAR_RIVAL));
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 0);
    EXPECT_GE(server.count<Packet_C2S_MapRoleMove>(), 1);
    advance(2);
    ASSERT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_EscapeKillFight>().roleid, FAR_RIVAL);
    advance(1);
    EXPECT_FALSE(layer.findAvatar(FAR_RIVAL)) << "beaten to nothing, the rival left the map";
    ASSERT_GE(layer.logTexts().size(), 2u);
    EXPECT_EQ(layer.logTexts()[0], texts().attackLogs.at(2).value);
    EXPECT_NE(layer.fightCooldown().text(), commonText("battle.label.allowFight"));
    screenshot("escapekill/fought");

    tap(containing(commonText("battle.label.report")).in(layer));
    watchFight();

    jump(FIGHT);
    advance(1);
    RewardLayer& reward = waitFor<RewardLayer>();
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_ENDED);
    ASSERT_TRUE(g_escapeKillField.reward);
    EXPECT_TRUE(tipped(fillPlaceholders(texts().reward_alive, {g_escapeKillField.reward->rank})))
        << "a survivor is told his place";
    EXPECT_TRUE(tipped(commonText("common.label.money") + " * " + formatWhole(g_escapeKillField.reward->money)))
        << "and the money that it brought";
    EXPECT_EQ(layer.killerList().at(g_leadHero.roleid).reset_life_cd, 0)
        << "the round's end came as one long frame, and the lead's restore is over in his record as on his row";
    screenshot("escapekill/reward");
    tap(picture("UI/029.png").in(reward));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillLeave>(), 1);
    advance(0.5);
    EXPECT_TRUE(g_escapeKillField.players.empty()) << "the server told of his own departure";

    // Half a minute before the next round opens he is reminded of it; after the minute's break it opens, and he joins
    // it as he did the first.
    EXPECT_FALSE(tipped(texts().enter_before));
    jump(BREAK);
    advance(0.5);
    EXPECT_TRUE(tipped(texts().enter_before));
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_READY);
    EXPECT_TRUE(tipped(texts().states.at(0).value));
    EscapeKillLayer& again = joinEscape();
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillJoin>(), 2);
    EXPECT_EQ(again.killerList().size(), 7u);
    screenshot("escapekill/next-round");

    // Leaving stops the map's clocks while the way to the city is still out.
    server.holdReplies();
    again.close();
    const std::string left = again.phaseClock().text();
    const double climbing = again.killerList().at(DOWN_RIVAL).hpPercent;
    advance(2.5);
    EXPECT_EQ(again.phaseClock().text(), left);
    EXPECT_EQ(again.killerList().at(DOWN_RIVAL).hpPercent, climbing);
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillLeave>(), 2);
    server.releaseReplies();
    waitFor<SceneLayer>();
}

// The close button asks first while the round is open or under way, each phase with its own question, and a cancel
// stays; after the round's end it leaves at once.
TEST_F(MapEventsJourney, TheCloseButtonAsksWhileTheRoundIsOnAndLeavesAtOnceAfterItsEnd) {
    enterGameAsVeteran();
    EscapeKillLayer& layer = joinEscape();
    for (const int state : {ESCAPE_KILL_READY, ESCAPE_KILL_RUNNING}) {
        g_escapeKill->state = state;
        tap(picture("UI/ui_7_56_1.png").in(layer));
        EXPECT_TRUE(shows(text(texts().states.at(state).leave_confirm))) << "phase " << state;
        tap("common.label.cancel");
        EXPECT_EQ(server.count<Packet_C2S_EscapeKillLeave>(), 0) << "phase " << state;
        EXPECT_EQ(&waitFor<EscapeKillLayer>(), &layer);
    }
    g_escapeKill->state = ESCAPE_KILL_ENDED;
    tap(picture("UI/ui_7_56_1.png").in(layer));
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillLeave>(), 1);
    waitFor<SceneLayer>();
}

// A copy of the map's background in the app package shows at once, and the host's is fetched all the same and takes
// its place, stretched over the whole map.
TEST_F(MapEventsJourney, APackagedEscapeBackgroundStandsInForTheHostsCopy) {
    enterGameAsVeteran();
    const std::string BACKGROUND = "Map/1210027.jpg";
    const TexturePtr packaged = packageACopyOf(BACKGROUND);
    ASSERT_TRUE(packaged);

    server.web.hold(BACKGROUND);
    EscapeKillLayer& layer = joinEscape();
    const auto& backdrop = dynamic_cast<const Sprite&>(waitFor(picture(BACKGROUND).in(layer)));
    expectHostsCopyReplaces(backdrop, packaged, BACKGROUND);
    EXPECT_EQ(backdrop.size(), (Size{1.5 * SCREEN.width, SCREEN.height}));
}

// Each rival that the player beats to nothing adds one to his streak, as the map's notice tells everybody.
TEST_F(MapEventsJourney, EachKillOfThePlayerAddsOneToHisStreak) {
    enterGameAsVeteran();
    EscapeKillLayer& layer = joinEscape();
    jump(UNTIL_START);
    advance(0.5);
    Owner watching;
    std::vector<int> streak;
    escapeKillStreak.connect(watching, [&streak](const Packet_S2C_EscapeKillCountNtf& notice) {
        if (notice.name == g_leadHero.rolename) streak.push_back(notice.kill_count);
    });
    for (const std::int64_t rival : {FAR_RIVAL, NEAR_RIVAL}) {
        ASSERT_TRUE(layer.findAvatar(rival)) << rival;
        tap(*layer.findAvatar(rival));
        // Past the three seconds before he may strike again.
        advance(3.5);
    }
    EXPECT_THAT(streak, testing::ElementsAre(1, 2));
    for (const int kills : {1, 2})
        EXPECT_TRUE(tipped(fillPlaceholders(g_escapeConfig->kill.at(5).text, {g_leadHero.rolename, kills}))) << kills;
}

// The latecomer is the one rival who beats the player. Beaten, he recovers before he may strike again, and the server
// refuses an attack meanwhile; a second loss ends his round, and the reward names his killer.
TEST_F(MapEventsJourney, TheLatecomerBeatsThePlayerTwiceAndTheRewardNamesHim) {
    enterGameAsVeteran();
    EscapeKillLayer& layer = joinEscape();
    advance(5.5);
    ASSERT_TRUE(layer.findAvatar(LATECOMER));
    jump(UNTIL_START);
    advance(0.5);

    tap(*layer.findAvatar(LATECOMER));
    waitUntil([&] { return server.count<Packet_C2S_EscapeKillFight>() == 1; }, 10);
    advance(0.5);
    ASSERT_FALSE(layer.logTexts().empty());
    EXPECT_EQ(layer.logTexts()[0], texts().attackLogs.at(3).value);
    EXPECT_GT(layer.killerList().at(g_leadHero.roleid).recover_cd, 0);
    send(Packet_C2S_EscapeKillFight{.roleid = LATECOMER});
    advance(0.5);
    EXPECT_TRUE(tipped("battle.label.restoreHealthCD")) << "still recovering";
    ASSERT_TRUE(layer.ownAvatar());

    advance(3);
    ASSERT_TRUE(layer.findAvatar(LATECOMER));
    tap(*layer.findAvatar(LATECOMER));
    waitUntil([&] { return server.count<Packet_C2S_EscapeKillFight>() == 3; }, 10);
    waitFor<RewardLayer>();
    ASSERT_TRUE(g_escapeKillField.reward);
    EXPECT_FALSE(g_escapeKillField.reward->target_name.empty());
    EXPECT_TRUE(tipped(
        fillPlaceholders(texts().reward_die, {g_escapeKillField.reward->target_name, g_escapeKillField.reward->rank})))
        << "the killer's name, then the place";
    advance(1.5);
    EXPECT_FALSE(layer.ownAvatar()) << "beaten to nothing";
    screenshot("escapekill/killed");
}

// While the fight runs the rivals come for the player too: the first ambush ends even and the second he holds off,
// each told in his log as an attack held off, with the winner's cool-down on his row; the third beats him, which his
// log and the chat tell, and he is down for a while. Meanwhile a rival leaves the map of his own accord.
TEST_BOTH_EDITIONS(MapEventsJourney, RivalsAmbushThePlayerAndOneLeavesOfHisOwnAccord) {
    enterGameAsVeteran();
    EscapeKillLayer& layer = joinEscape();
    Owner listening;
    std::vector<Packet_S2C_EscapeKillFightNtf> ambushes;
    std::optional<Packet_S2C_EscapeKillLeaveNtf> quitter;
    s2c_dispatch_all.listen<Packet_S2C_EscapeKillFightNtf>(listening, [&](const auto& fight) {
        if (fight.target.id == g_leadHero.roleid) ambushes.push_back(fight);
    });
    s2c_dispatch_all.listen<Packet_S2C_EscapeKillLeaveNtf>(listening, [&](const auto& left) { quitter = left; });
    jump(UNTIL_START);
    advance(0.5);
    const auto heldOff = [&] { return std::ranges::count(layer.logTexts(), texts().defenceLogs.at(1).value); };

    waitUntil([&] { return !ambushes.empty(); }, 40);
    EXPECT_EQ(ambushes[0].pk_result, EscapePkResult::Draw);
    EXPECT_EQ(heldOff(), 1);
    advance(1.2);
    EXPECT_NE(layer.fightCooldown().text(), commonText("battle.label.allowFight")) << "a draw counts for him";
    EXPECT_EQ(layer.killerList().at(g_leadHero.roleid).recover_cd, 0);

    waitUntil([&] { return quitter.has_value(); }, 20);
    EXPECT_NE(quitter->role_id, g_leadHero.roleid);
    EXPECT_FALSE(layer.findAvatar(quitter->role_id));
    EXPECT_EQ(layer.playerCount().text(), fillPlaceholders(texts().player_few_value, {layer.killerList().size()}));

    waitUntil([&] { return ambushes.size() == 2; }, 30);
    EXPECT_EQ(ambushes[1].pk_result, EscapePkResult::AttackerLost);
    EXPECT_EQ(heldOff(), 2);

    waitUntil([&] { return ambushes.size() == 3; }, 30);
    advance(0.2);
    EXPECT_EQ(ambushes[2].pk_result, EscapePkResult::AttackerWon);
    EXPECT_EQ(layer.logTexts().back(), texts().defenceLogs.at(2).value);
    std::string said;
    for (const ChatMessagePart& part : g_chatMsg.back().msg) said += part.text;
    EXPECT_EQ(said, commonText("ESCAPE_KILL_8", ambushes[2].atker.name));
    EXPECT_GT(layer.killerList().at(g_leadHero.roleid).recover_cd, 0);
    EXPECT_GT(ambushes[2].target.life_percent, 0) << "an ambush leaves him standing";
    screenshot("escapekill/ambushed");
}

// A rival's walk ends in its stop, which the map hears where the walk went: the figure stands there.
TEST_F(MapEventsJourney, ARivalsWalkEndsInAStopWhereItWent) {
    enterGameAsVeteran();
    EscapeKillLayer& layer = joinEscape();
    Owner listening;
    std::vector<Packet_S2C_MapRoleMove> walks;
    std::vector<Packet_S2C_MapRoleMoveStop> stops;
    s2c_dispatch_all.listen<Packet_S2C_MapRoleMove>(listening, [&](const auto& walk) { walks.push_back(walk); });
    s2c_dispatch_all.listen<Packet_S2C_MapRoleMoveStop>(listening, [&](const auto& stop) { stops.push_back(stop); });
    jump(UNTIL_START);
    waitUntil([&] { return !stops.empty(); }, 20);
    ASSERT_FALSE(walks.empty());
    const Packet_S2C_MapRoleMove& walk = walks.back();
    EXPECT_EQ(stops.front().role_id, walk.charac_id);
    EXPECT_EQ(std::pair(stops.front().x, stops.front().y), std::pair(walk.dst_x, walk.dst_y));
    settle();
    const MapAvatar* figure = layer.findAvatar(walk.charac_id);
    ASSERT_TRUE(figure);
    EXPECT_FALSE(figure->isWalking());
    const Point there = layer.geometry.pointToMobile({double(walk.dst_x), double(walk.dst_y)});
    EXPECT_NEAR(figure->position().x, there.x, 0.5);
    EXPECT_NEAR(figure->position().y, there.y, 0.5);

    // One who plays the child stands as tall as everyone else: the map looks at no one's hero.
    constexpr std::int64_t CHILD = 930099;
    push(Packet_S2C_EscapeKillJoinNtf{
        .player = {.role_id = CHILD, .hero_id = CHILD_ROLE_HERO_ID, .x = 700, .y = 500, .hp_percent = 100}});
    ASSERT_TRUE(layer.findAvatar(CHILD));
    EXPECT_EQ(layer.findAvatar(CHILD)->size(), figure->size());
}

// A touch over the hills walks to the edge of the ground that may be walked, brought in along the height alone; a
// rival's walk that names no destination only puts him where it starts.
TEST_F(MapEventsJourney, ATouchOffTheFieldWalksToItsEdgeAndAWalkToNowhereOnlyPlaces) {
    enterGameAsVeteran();
    EscapeKillLayer& layer = joinEscape();
    const MapArea& scope = g_escapeConfig->config.scope;
    const Point touch{200, 250};
    const Point aimed = layer.geometry.pointToWeb(layer.ground().toLocal(touch));
    ASSERT_LT(aimed.y, scope.top);
    ASSERT_GT(aimed.x, scope.left);
    tapAt(touch);
    advance(0.1);
    const auto& move = server.last<Packet_C2S_MapRoleMove>();
    EXPECT_EQ(move.y, scope.top);
    EXPECT_NEAR(move.x, aimed.x, 1);

    push(Packet_S2C_MapRoleMove{.charac_id = NEAR_RIVAL, .src_x = 700, .src_y = 600});
    const MapAvatar& rival = *layer.findAvatar(NEAR_RIVAL);
    EXPECT_FALSE(rival.isWalking());
    const Point there = layer.geometry.pointToMobile({700, 600});
    EXPECT_NEAR(rival.position().x, there.x, 0.5);
    EXPECT_NEAR(rival.position().y, there.y, 0.5);
}

// Only the event's own notice of a departure takes a player off its field: the map's notice of one leaves the figure
// and the count as they are.
TEST_F(MapEventsJourney, OnlyTheFieldsOwnDepartureTakesARivalOff) {
    enterGameAsVeteran();
    EscapeKillLayer& layer = joinEscape();
    const std::string count = layer.playerCount().text();
    push(Packet_S2C_MapRoleLogoutNtf{.role_id = NEAR_RIVAL});
    EXPECT_TRUE(layer.findAvatar(NEAR_RIVAL));
    EXPECT_EQ(layer.playerCount().text(), count);
    push(Packet_S2C_EscapeKillLeaveNtf{.role_id = NEAR_RIVAL});
    EXPECT_FALSE(layer.findAvatar(NEAR_RIVAL));
    EXPECT_NE(layer.playerCount().text(), count);
}

// A replay from the chat covers the map with a scene of its own; a rival who leaves meanwhile is gone from the map
// that comes back.
TEST_F(MapEventsJourney, TheMapUnderAReplayFromTheChatFollowsTheField) {
    enterGameAsVeteran();
    EscapeKillLayer& layer = joinEscape();
    Owner listening;
    std::optional<ReportID> fought;
    s2c_dispatch_all.listen<Packet_S2C_EscapeKillFightNtf>(listening, [&](const auto& fight) {
        if (fight.result == EscapeFightResult::FIGHT_SUC) fought = fight.report_id;
    });
    jump(UNTIL_START);
    waitUntil([&] { return fought.has_value(); }, 40);
    advance(1);

    SingleBattleLayer::playReport({.id = *fought, .showType = ReportShowType::OwnScene});
    waitFor<SingleBattleLayer>();
    ASSERT_NE(layer.findAncestor<Scene>(), &runningScene());
    const auto rival = std::ranges::find_if(layer.killerList(), [&](const auto& killer) {
        return killer.first != g_leadHero.roleid && layer.findAvatar(killer.first);
    });
    ASSERT_NE(rival, layer.killerList().end());
    const std::int64_t leaver = rival->first;
    push(Packet_S2C_EscapeKillLeaveNtf{.role_id = leaver});
    advance(0.2);
    tap("battle.label.result");
    tap("common.label.conform");
    waitUntilGone(a<SingleBattleLayer>());
    EXPECT_FALSE(layer.findAvatar(leaver));
    EXPECT_FALSE(layer.killerList().contains(leaver));
}

// Only the end of the player's own walk sends the attack that waits: another figure that stops first sends nothing.
// A fight with someone who is not on the map still reaches the log and the chat, with the name as plain text, and
// once the player has fallen for good a tap attacks nobody.
TEST_BOTH_EDITIONS(MapEventsJourney, TheAttackWaitsForTheOwnWalkAndAFallenPlayerAttacksNobody) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    EscapeKillLayer& layer = joinEscape();
    jump(UNTIL_START);
    advance(0.5);

    tap(*layer.findAvatar(FAR_RIVAL));
    ASSERT_TRUE(layer.ownAvatar()->isWalking());
    EXPECT_FALSE(layer.showsDestination()) << "no marker stands where the lead goes";
    push(Packet_S2C_MapRoleMove{.charac_id = 930002, .src_x = 560, .src_y = 640, .dst_x = 570, .dst_y = 640});
    advance(0.2);
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 0) << "another figure's walk ended first";
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 1);

    const EscapeFighter lead{.id = g_leadHero.roleid, .name = g_leadHero.rolename, .x = 900, .y = 560};
    EscapeFighter stranger{.id = 999, .name = "<a href='x'>z</a>", .iflvl = 30, .x = 940, .y = 560, .life_percent = 90};
    EscapeFighter wounded = lead;
    wounded.life_percent = 40;
    push(Packet_S2C_EscapeKillFightNtf{
        .atker = stranger, .target = wounded, .pk_result = EscapePkResult::AttackerWon, .report_id = 77});
    advance(0.5);
    EXPECT_EQ(layer.logTexts().back(), texts().defenceLogs.at(2).value);
    const ChatMessage& line = g_chatMsg.back();
    std::string said;
    for (const ChatMessagePart& part : line.msg) said += part.text;
    EXPECT_EQ(said, commonText("ESCAPE_KILL_8", stranger.name)) << "the name stays plain text";
    const double money = g_leadHero.money;
    push(Packet_S2C_EscapeKillFirstBloodNtf{.role_id = stranger.id, .name = stranger.name, .reward_money = 500});
    advance(0.2);
    EXPECT_TRUE(tipped(fillPlaceholders(g_escapeConfig->kill.kill_firstBlood, {stranger.name, 500})));
    EXPECT_EQ(g_leadHero.money, money) << "another's first blood pays only him";
    EXPECT_GT(layer.killerList().at(g_leadHero.roleid).recover_cd, 0);
    tapAt({100, 150});
    EXPECT_TRUE(tipped("battle.tip.hroRestore")) << "down, the player cannot walk";

    EscapeFighter fallen = lead;
    fallen.life_percent = 0;
    stranger.id = 930003;
    push(Packet_S2C_EscapeKillFightNtf{.atker = stranger, .target = fallen, .pk_result = EscapePkResult::AttackerWon});
    advance(1.5);
    EXPECT_FALSE(layer.ownAvatar());
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tap(*layer.findAvatar(930005));
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves);
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 1);
    screenshot("escapekill/fallen");
}

// A new role holds no key: joining tells so, and nothing is sent. With a key given, the server finds no map for its
// level: the refusal is told, the key stays in the bag, and the busy indicator waits out its time.
TEST_BOTH_EDITIONS(MapEventsJourney, ANewRoleWithoutAKeyIsToldSoAndWithOneIsRefusedForItsLevel) {
    enterGame();
    ASSERT_TRUE(g_escapeKill);
    EscapeKillLayer::loadEscape();
    tap("common.label.yes");
    EXPECT_TRUE(tipped(texts().enter_noItem));
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillJoin>(), 0);

    const int key = g_escapeConfig->config.con_entry_key;
    sandbox::giveItem(server.session(), key);
    advance(0.5);
    ASSERT_EQ(getCurrentItemCount(key), 1);
    EscapeKillLayer::loadEscape();
    tap("common.label.yes");
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillJoin>(), 1);
    EXPECT_TRUE(tipped(texts().joinResults.at(static_cast<int>(EscapeJoinResult::JOIN_NO_FIT_SCENE)).value));
    EXPECT_EQ(getCurrentItemCount(key), 1);
    EXPECT_FALSE(a<EscapeKillLayer>().find());
    EXPECT_TRUE(ProgressHUD::isOpen()) << "a refusal leaves the indicator to its time-out";
    advance(REPLY_TIMEOUT);
    EXPECT_FALSE(ProgressHUD::isOpen());
}

// A refusal that comes after the join's wait gave up tells nothing over the screen where the player stayed, and is told
// once he has closed that screen.
TEST_F(MapEventsJourney, ALateJoinRefusalIsToldOnceTheScreenThatAskedHasClosed) {
    enterGame();
    ASSERT_TRUE(g_escapeKill);
    sandbox::giveItem(server.session(), g_escapeConfig->config.con_entry_key);
    advance(0.5);
    server.ignore<Packet_C2S_EscapeKillJoin>();
    const std::string refusal = texts().joinResults.at(static_cast<int>(EscapeJoinResult::JOIN_FULL)).value;
    for (const bool closes : {false, true}) {
        DailyLayer::show();
        waitFor<DailyLayer>();
        EscapeKillLayer::loadEscape();
        tap("common.label.yes");
        advance(REPLY_TIMEOUT + 1);
        ASSERT_FALSE(ProgressHUD::isOpen());
        if (closes) tapClose(a<DailyLayer>());
        s2c_dispatch_all.deliver(Packet_S2C_EscapeKillJoinResult{.result = EscapeJoinResult::JOIN_FULL});
        advance(0.5);
        EXPECT_EQ(static_cast<bool>(tipped(refusal)), closes) << (closes ? "closed" : "stayed");
        EXPECT_FALSE(shows(a<EscapeKillLayer>()));
        if (!closes) tapClose(a<DailyLayer>());
        advance(3);
    }
}

// The veteran has evil from the open maps. He walks the granny over the bridge for money: the price is taken and the
// evil lowered at once, she walks for 25 seconds while the events of the way show, and the bridge closes. The
// second time he pays gold without being asked again, the evil reaches 0, and she needs no more help after that.
TEST_BOTH_EDITIONS(MapEventsJourney, WalksTheGrannyOverTheBridgeTwiceUntilTheEvilIsGone) {
    enterGameAsVeteran();
    ASSERT_EQ(g_leadHero.evil_val, 40);
    const double money = g_leadHero.money, golds = g_leadHero.golds;

    tap(cityNpc(GRANNY));
    GrandMotherLayer& granny = waitFor<GrandMotherLayer>();
    screenshot("bridge/granny");
    for (const char* answer : {"bridge.label.geiwo", "bridge.label.mang"}) {
        const auto& caption = dynamic_cast<const Label&>(waitFor(text(answer).in(granny)));
        EXPECT_EQ(caption.layout().lines.size(), 1u) << answer << " keeps to one line on its button";
    }
    tap("bridge.label.geiwo");
    // Her animations are read from the cache: the box says so while they come.
    EXPECT_TRUE(shows(text("common.label.loadingTip").in(a<LoadingNode>())));
    BridgeLayer& bridge = waitFor<BridgeLayer>();
    screenshot("bridge/open");
    for (const char* crossing : {"bridge.label.normal", "bridge.label.fuqi"}) {
        const auto& caption = dynamic_cast<const Label&>(waitFor(text(crossing).in(bridge)));
        EXPECT_EQ(caption.layout().lines.size(), 1u) << crossing << " keeps to one line on its button";
    }

    tap(text("bridge.label.normal").in(bridge));
    screenshot("bridge/asked");
    tap("common.label.yes");
    advance(0.5);
    EXPECT_EQ(server.last<Packet_C2S_CrossBridge>().cross_type, CrossBridgeKind::Money);
    EXPECT_FALSE(bridge.offersCrossings());
    EXPECT_EQ(g_leadHero.money, money - g_leadHero.level * 40000);
    EXPECT_EQ(g_leadHero.evil_val, 15);

    // Three events, at a quarter of the walk each: a good deed first, which pleases her. The effect over her head
    // plays in the heart's place, not over it.
    waitUntil([&] { return bridge.head().isVisible(); });
    EXPECT_TRUE(tipped(joinWords({g_bridge->xmlText.at(0), commonText("bridge.label.reduce")})));
    // The words after a good deed tell that the evil falls by it, in the word that the bridge's counter uses.
    EXPECT_THAT(commonText("bridge.label.reduce"),
                testing::HasSubstr(edition == Edition::Chinese ? "恶名" : "ác danh"));
    EXPECT_TRUE(shows(picture("Effect/1320074").in(bridge)));
    EXPECT_FALSE(shows(picture("UI/ui_4_147.png").in(bridge)));
    screenshot("bridge/crossing");
    advance(BridgeLayer::WALK_SECONDS / 4 + 0.5);
    EXPECT_TRUE(tipped(g_bridge->xmlText.at(11)));
    advance(BridgeLayer::WALK_SECONDS / 2 + 0.5);
    EXPECT_TRUE(tipped(commonText("GEYKUL_16", 25)));
    waitUntilGone(a<BridgeLayer>());

    // This time the way holds an event that the table does not know, which tells nothing.
    server.answerWith<Packet_C2S_CrossBridge>(Packet_S2C_CrossBridgeResult{.events = {99, 3}, .evil_sum = 15});
    BridgeLayer& again = visitTheGranny();
    tap(text("bridge.label.fuqi").in(again));
    tap("common.alert.notip");
    tap("common.label.yes");
    advance(0.5);
    EXPECT_EQ(server.last<Packet_C2S_CrossBridge>().cross_type, CrossBridgeKind::Gold);
    EXPECT_EQ(g_leadHero.golds, golds - 40) << "half the level of 80";
    EXPECT_EQ(g_leadHero.evil_val, 0);
    tips.clear();
    advance(BridgeLayer::WALK_SECONDS / 3);
    EXPECT_TRUE(tips.empty());
    advance(BridgeLayer::WALK_SECONDS / 3);
    EXPECT_TRUE(tipped(joinWords({g_bridge->xmlText.at(3), commonText("bridge.label.reduce")})));
    advance(BridgeLayer::WALK_SECONDS / 3 + 1.5);
    waitUntilGone(a<BridgeLayer>());
    EXPECT_TRUE(tipped("GEYKUL_15"));

    tap(cityNpc(GRANNY));
    waitFor<GrandMotherLayer>();
    tap("bridge.label.geiwo");
    EXPECT_TRUE(tipped("bridge.label.sorry"));
    EXPECT_TRUE(shows(a<GrandMotherLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_CrossBridge>(), 2);
}

// A crossing on which nothing happens and that takes off no evil is still paid for and walked the whole way: no tip
// on the way, none at its end, and the bridge closes a second after she arrives.
TEST_F(MapEventsJourney, AnUneventfulCrossingIsWalkedWholeAndTellsNothing) {
    enterGameAsVeteran();
    const int evil = g_leadHero.evil_val;
    const double money = g_leadHero.money;
    server.answerWith<Packet_C2S_CrossBridge>(Packet_S2C_CrossBridgeResult{.events = {}, .evil_sum = 0});
    BridgeLayer& bridge = visitTheGranny();
    const double start = bridge.granny().position().x;
    tap(text("bridge.label.normal").in(bridge));
    tap("common.label.yes");
    advance(0.5);
    EXPECT_FALSE(bridge.offersCrossings());
    EXPECT_EQ(g_leadHero.money, money - g_leadHero.level * 40000);
    EXPECT_EQ(g_leadHero.evil_val, evil);

    tips.clear();
    advance(BridgeLayer::WALK_SECONDS - 1);
    ASSERT_TRUE(shows(a<BridgeLayer>()));
    EXPECT_NEAR(bridge.granny().position().x - start, 350 * (BridgeLayer::WALK_SECONDS - 0.5) / 25, 1);
    EXPECT_FALSE(bridge.head().isVisible());
    advance(1.2);
    EXPECT_TRUE(shows(a<BridgeLayer>())) << "she stands at the far end for a second";
    waitUntilGone(a<BridgeLayer>(), 1.5);
    EXPECT_TRUE(tips.empty()) << tips.front();
    EXPECT_EQ(g_leadHero.evil_val, evil);

    // Her animations are in the cache now: the next visit opens the bridge at once, with no loading box.
    tap(cityNpc(GRANNY));
    tap(text("bridge.label.geiwo").in(waitFor<GrandMotherLayer>()));
    EXPECT_FALSE(shows(a<LoadingNode>()));
    EXPECT_TRUE(shows(a<BridgeLayer>()));
}

// A crossing answered after the player gave up the wait and opened the bridge again is paid for, and the granny stays
// on the bridge opened since, which tells the evil value that is left and closes only when the player closes it.
TEST_F(MapEventsJourney, ACrossingAnsweredAfterTheBridgeWasOpenedAgainWalksNoGrannyThere) {
    enterGameAsVeteran();
    const double money = g_leadHero.money;
    Handle<Node> reopened;
    answerAfterThePlayerWentOn<Packet_C2S_CrossBridge>(
        [&] {
            tap(text("bridge.label.normal").in(visitTheGranny()));
            tap("common.label.yes");
        },
        REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<BridgeLayer>());
            waitUntilGone(a<BridgeLayer>());
            reopened = visitTheGranny();
            settle();
        },
        Packet_S2C_CrossBridgeResult{.events = {3}, .evil_sum = 15});
    advance(BridgeLayer::WALK_SECONDS + 2);
    EXPECT_EQ(g_leadHero.money, money - g_leadHero.level * 40000);
    EXPECT_EQ(g_leadHero.evil_val, 25);
    ASSERT_TRUE(reopened) << "the bridge opened since was closed";
    EXPECT_TRUE(findOpen<BridgeLayer>()->offersCrossings());
    EXPECT_FALSE(tipped(commonText("GEYKUL_16", 15)));
    EXPECT_TRUE(shows(text(joinWords({commonText("bridge.label.evil"), "25"})).in(a<BridgeLayer>())));
}

// A crossing the player cannot pay for is refused before anything is sent, and leaves the bridge as it was. The
// "don't ask again" tick counts only with a yes, and then for that kind of crossing alone, even though the crossing
// was refused.
TEST_F(MapEventsJourney, ACrossingShortOfFundsSendsNothingAndOnlyAYesKeepsTheTick) {
    enterGameAsVeteran();
    g_leadHero.golds = 0;
    BridgeLayer& bridge = visitTheGranny();

    tap(text("bridge.label.fuqi").in(bridge));
    tap("common.alert.notip");
    tap("common.label.no");
    waitUntilGone(a<InkAlertLayer>());
    tap(text("bridge.label.fuqi").in(bridge));
    EXPECT_TRUE(shows(a<InkAlertLayer>())) << "a tick answered with no asks again";
    tap("common.alert.notip");
    tips.clear();
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    waitUntilGone(a<InkAlertLayer>());

    tips.clear();
    tap(text("bridge.label.fuqi").in(bridge));
    EXPECT_FALSE(shows(a<InkAlertLayer>())) << "a tick answered with yes holds though the crossing was refused";
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));

    g_leadHero.money = 0;
    tap(text("bridge.label.normal").in(bridge));
    EXPECT_TRUE(shows(a<InkAlertLayer>())) << "the money crossing keeps its own question";
    tips.clear();
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughMoney"));
    advance(0.5);
    EXPECT_EQ(server.count<Packet_C2S_CrossBridge>(), 0);
    EXPECT_TRUE(bridge.offersCrossings());
    EXPECT_EQ(g_leadHero.evil_val, 40);
}

}  // namespace
}  // namespace ink::test
