#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/screens/bars/NoticeMarquee.h"
#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/battlefield/CityWarLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/gangwars/CastellanInfoLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/Constants.h"
#include "game/state/GangWarStore.h"
#include "game/state/MapSettings.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/WarFieldStore.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_world.h"
#include "game/tables/xml_wrest.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/WarFigures.h"
#include "game/toolkit/WarMapFrame.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Director.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/GangWars.h"
#include "sandbox/Session.h"
#include "tests/support/CityWarChallenger.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

/// An application's war gets ready twenty minutes after it, and starts ten minutes later.
constexpr double UNTIL_READY = 20 * 60 + 1, UNTIL_START = 10 * 60;
/// A city that another gang holds.
constexpr int HELD_CITY = 2;

class BattlefieldJourney : public Journey {
protected:
    BattlefieldLayer& field() { return waitFor<BattlefieldLayer>(); }

    /// With the names just hidden, a second figure marches in showing its name; the next switch turns each name over,
    /// the first's back on and the newcomer's off.
    template <typename Field, typename MoveNotice>
    void expectEachNameTurnsOver(Field& layer, const NpcInfo& first) {
        ASSERT_TRUE(layer.findNpc(first.npc_id));
        EXPECT_FALSE(layer.findNpc(first.npc_id)->isNameShown());
        NpcInfo newcomer = first;
        newcomer.npc_id = first.npc_id + 1;
        newcomer.dst_x = first.dst_x + 50;
        push(MoveNotice{{.npc = {newcomer}}});
        ASSERT_TRUE(layer.findNpc(newcomer.npc_id));
        EXPECT_TRUE(layer.findNpc(newcomer.npc_id)->isNameShown());
        tap(a<TickBox>().near("battle.label.showName"));
        EXPECT_TRUE(layer.findNpc(first.npc_id)->isNameShown());
        EXPECT_FALSE(layer.findNpc(newcomer.npc_id)->isNameShown());
    }

    void enterAsAChallenger() {
        server.playerKind = sandbox::RoleKind::Veteran;
        chairTheChallengingGang(record(), server.state<sandbox::GangWorld>(), edition);
        enterGame();
        allowMissing("NPCModel/");
    }

    /// The veteran's gang applies for a treasure, and he joins its field once its war gets ready.
    BattlefieldLayer& joinTheTreasureField() {
        enterGameAsVeteran();
        allowMissing("NPCModel/");
        send(Packet_C2S_TreasureWarApply{.id = 3});
        advance(1);
        jump(UNTIL_READY);
        advance(1);
        TreasureWarLayer::loadTreasureWar();
        return field();
    }

    /// A veteran on a city war's field between gangs 1 and 2 in city 2, with the player and `mates` on the attacking
    /// side and no one else, built from a snapshot of its own rather than the sandbox's war.
    /// With `garrison`, the city is defended by those soldiers, not by a gang.
    CityWarLayer& showOwnCityWar(int state, std::int8_t leaveTimes, std::vector<PlayerInfo> mates = {},
                                 std::vector<NpcInfo> garrison = {}, std::vector<RankInfo> ranking = {}) {
        enterGameAsVeteran();
        allowMissing("NPCModel/");
        CityWarSnapshot city{.pk_type = garrison.empty() ? CityWarPkType::Pvp : CityWarPkType::Pve,
                             .state = static_cast<std::int8_t>(state),
                             .count_down = 300,
                             .atk_gang_id = 1,
                             .atk_fort_hp = 800,
                             .def_gang_id = 2,
                             .def_fort_hp = 500};
        city.player = {PlayerInfo{.role_id = g_leadHero.roleid,
                                  .name = g_leadHero.rolename,
                                  .hero_id = 100002,
                                  .x = 200,
                                  .y = 600,
                                  .hpPercent = 100,
                                  .leave_times = leaveTimes}};
        city.player.insert(city.player.end(), mates.begin(), mates.end());
        city.def_npc = std::move(garrison);
        city.rank = std::move(ranking);
        g_cityWarInfo = CityWarInfo{};
        g_cityWarInfo->city_id = g_cityWarInfo->joinedCity = 2;
        g_cityWarInfo->state = state;
        g_cityWarInfo->count_down = Countdown::startingNow(city.count_down);
        CityWarLayer::show(city);
        CityWarLayer& layer = waitFor<CityWarLayer>();
        advance(1);
        return layer;
    }

    /// His gang applies to attack a city that another gang holds, and he joins its field once its war gets ready.
    CityWarLayer& joinTheHeldCitysWar() {
        enterAsAChallenger();
        send(Packet_C2S_CityWarApply{.cityID = HELD_CITY});
        advance(1);
        jump(UNTIL_READY);
        advance(1);
        CityWarLayer::loadCityWar(HELD_CITY);
        return waitFor<CityWarLayer>();
    }

    /// Walks across the field towards the defenders' camp until a defender of the holding gang who can be challenged
    /// is in sight; none if none comes.
    MapAvatar* walkToADefender(CityWarLayer& layer, int holder) {
        for (int step = 0; step < 4; ++step) {
            tapAt({470, 160});
            advance(3);
        }
        const auto enemyInSight = [&]() -> MapAvatar* {
            for (const auto& [id, figure] : layer.g_role_list()) {
                if (figure && figure->info.gangID == holder && !figure->isLock && figure->info.fh_cd == 0 &&
                    shows(*figure))
                    return figure.get();
            }
            return nullptr;
        };
        waitUntil([&] { return enemyInSight() != nullptr; }, 30);
        return enemyInSight();
    }

    /// The words of the last line on the gang's channel.
    static std::string lastGangLine() {
        const auto line =
            std::ranges::find(g_chatMsg | std::views::reverse, ChatChannel::Gang, &ChatMessage::channel_id);
        if (line == std::ranges::rend(g_chatMsg)) return {};
        std::string text;
        for (const ChatMessagePart& part : line->msg) text += part.text;
        return text;
    }

    /// Watches the field for that long, frame by frame, and fails at the first moment when the names over two figures
    /// meet, as they stand when he joins and as the others walk.
    void watchTheNamesOnTheField(const std::string& where, double seconds) {
        watchTheNamesOn([this]() -> const Node& { return field(); }, where, seconds);
    }
    void watchTheNamesOn(const std::function<const Node&()>& map, const std::string& where, double seconds) {
        constexpr double FRAME = 0.1;
        for (double passed = 0; passed < seconds; passed += FRAME) {
            const std::vector<std::string> faults = figureNameFaults(map());
            if (!faults.empty()) {
                screenshot("battlefield/names-meet-" + where);
                ADD_FAILURE() << "on the " << where << " field after " << passed << " s:\n  "
                              << fmt::format("{}", fmt::join(faults, "\n  "));
                return;
            }
            advance(FRAME);
        }
    }
};

// The veteran's gang applies for a treasure; the field is closed until the war is ready, then he enters, walks
// inside the camp, loses a brush with a guard and revives, and the field widens when the war starts.
TEST_BOTH_EDITIONS(BattlefieldJourney, EntersTheTreasureFieldWalksInItsBoundsFightsAndLeaves) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    TreasureWarLayer::loadTreasureWar();
    advance(1);
    EXPECT_TRUE(tipped("castelet.join.tip3"));
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarJoin>(), 0);

    send(Packet_C2S_TreasureWarApply{.id = 3});
    advance(1);
    // The gang's line tells the time left to apply: when it runs out the field opens, and the ready phase's line
    // tells the ten minutes to the fight.
    EXPECT_EQ(lastGangLine(), commonText("treasure.apply.tip", "", "00:20:00"));
    jump(UNTIL_READY - 10);
    advance(1);
    EXPECT_EQ(g_treasureWarInfo->state, WAR_APPLYING);
    jump(10);
    advance(1);
    ASSERT_TRUE(g_treasureWarInfo);
    ASSERT_EQ(g_treasureWarInfo->state, WAR_READY);
    EXPECT_EQ(lastGangLine(), commonText("treasure.fight.ready", "", "00:10:00"));

    // The entry of the daily events list.
    TreasureWarLayer::loadTreasureWar();
    BattlefieldLayer& layer = field();
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarJoin>(), 1);
    EXPECT_EQ(layer.ranking().size(), 3u);
    // Not ranked yet: the top line of the board stays empty.
    EXPECT_EQ(layer.frame().rankLines().front(), "");
    EXPECT_EQ(layer.frame().revivals().text(), "3");
    ASSERT_TRUE(layer.findNpc(1));
    screenshot("battlefield/ready");

    // Only the camp is open while the war gets ready.
    tapAt({470, 300});
    advance(0.5);
    EXPECT_LE(server.last<Packet_C2S_MapRoleMove>().x, 412);
    EXPECT_GE(server.last<Packet_C2S_MapRoleMove>().y, 460);

    // A guard beats him: one revival fewer, and he may not walk until he revives.
    push(Packet_S2C_TreasureWarFightNtf{{{.result = NpcFightResult::Lost,
                                          .role_id = g_leadHero.roleid,
                                          .role_hp = 0,
                                          .role_pk_cd = 20,
                                          .role_recover_cd = 15,
                                          .hurt_val = 6000,
                                          .rank = 1,
                                          .role_x = 300,
                                          .role_y = 600,
                                          .npc_id = 1,
                                          .npc_hp = 70}}});
    EXPECT_TRUE(tipped("battle.label.fightFailed"));
    EXPECT_TRUE(shows("castelet.fight.died"));
    tap(text("common.label.ok"));
    advance(1);
    EXPECT_EQ(layer.fighter()->leave_times, 2);
    EXPECT_EQ(layer.frame().revivals().text(), "2");
    // The recovery's caption and its clock, after a colon and a blank in both editions.
    EXPECT_EQ(layer.frame().fightStateLine().runs().at(0).text, commonText("battle.label.recoverCD") + ": ");
    EXPECT_NE(layer.frame().fightStateLine().runs().at(1).text, "");
    EXPECT_EQ(layer.frame().rankLines().front(),
              fmt::format("1 {} {}", g_leadHero.rolename, amountOfUnit(6000, "dailytask.label.score")));
    EXPECT_EQ(layer.ranking().size(), 4u);
    EXPECT_DOUBLE_EQ(layer.ownAvatar()->hpBar().position().y, MapAvatar::DEFEATED_BAR) << "a beaten fighter's bar";
    screenshot("battlefield/down");
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tapAt({240, 120});
    advance(0.5);
    EXPECT_TRUE(tipped("castelet.tip.diedMove"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves);

    push(Packet_S2C_TreasureWarRecoverNtf{{{g_leadHero.roleid}}});
    EXPECT_EQ(layer.fighter()->fh_cd, 0);

    // The war starts: the field opens as far as the guards' camp.
    jump(UNTIL_START);
    advance(1);
    EXPECT_EQ(g_treasureWarInfo->state, WAR_FIGHTING);
    EXPECT_EQ(layer.walkBounds().right, 2065);
    // The gang's line about the start is long; it ends before the buttons on the frame's foot.
    EXPECT_LE(waitFor(picture("UI/chat_banner.png")).screenBounds().right(), layer.frame().footLeft().value());
    screenshot("battlefield/started");

    tapAt({455, 24});
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarExit>(), 1);
}

// The gang mates on the treasure field stand apart when he joins, and each walks a stretch of his own, so that no two
// names over the figures meet; a mate who comes after him waits in the camp on a row of his own, and is still there
// when he leaves the field and joins it again.
TEST_BOTH_EDITIONS(BattlefieldJourney, KeepsTheNamesOnTheTreasureFieldApart) {
    BattlefieldLayer& layer = joinTheTreasureField();
    advance(0.5);
    const std::size_t first = layer.g_role_list().size();
    int joins = 0;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_TreasureWarJoinNtf>(listener, [&](const auto&) { ++joins; });
    watchTheNamesOnTheField("treasure", 40);
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(layer.g_role_list().size(), first + 1) << "the latecomer's figure";
    screenshot("battlefield/latecomer");

    tapAt({455, 24});
    waitFor<SceneLayer>();
    TreasureWarLayer::loadTreasureWar();
    BattlefieldLayer& again = field();
    advance(1);
    EXPECT_EQ(again.g_role_list().size(), first + 1);
    advance(20);
    EXPECT_EQ(joins, 1) << "he comes once a war";
}

// Alone on the treasure field: a drag steps the walk at every tenth move of the finger and ends with the stop request;
// a shorter drag tells the server where the finger lifts while the figure walks on to where it went down; and an aim
// beyond the corner of the camp where he stands is a walk of no length, which stops at once.
TEST_F(BattlefieldJourney, DragsStepEveryTenthMoveAndAWalkOfNoLengthStopsAtOnce) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    g_treasureWarInfo = TreasureWarInfo{};
    g_treasureWarInfo->state = WAR_READY;
    g_treasureWarInfo->apply_id = 3;
    BattlefieldLayer::show(FieldWar::Treasure, {.state = WAR_READY,
                                                .count_down = 300,
                                                .player = {PlayerInfo{.role_id = g_leadHero.roleid,
                                                                      .name = g_leadHero.rolename,
                                                                      .hero_id = 100002,
                                                                      .x = 200,
                                                                      .y = 600,
                                                                      .hpPercent = 100,
                                                                      .leave_times = 3}}});
    BattlefieldLayer& layer = field();
    advance(1);
    const MapAvatar& own = *layer.ownAvatar();
    const auto moves = [this] { return server.count<Packet_C2S_MapRoleMove>(); };
    const auto stops = [this] { return server.count<Packet_C2S_MapRoleMoveStop>(); };
    const auto lastMove = [this] {
        const auto sent = server.last<Packet_C2S_MapRoleMove>();
        return std::pair<int, int>{sent.x, sent.y};
    };

    // Beyond the camp's top right corner: he walks to the corner, and stops there.
    int sentMoves = moves(), sentStops = stops();
    tapAt({300, 140});
    EXPECT_EQ(moves(), sentMoves + 1);
    EXPECT_EQ(lastMove(), std::pair(412, 460));
    advance(3);
    const Point corner = layer.geometry.pointToMobile({412, 460});
    EXPECT_NEAR(own.position().x, corner.x, 1e-6);
    EXPECT_NEAR(own.position().y, corner.y, 1e-6);
    EXPECT_EQ(stops(), sentStops + 1);
    // The same aim again is a walk of no length: it ends at once, and says so.
    sentMoves = moves(), sentStops = stops();
    tapAt({300, 140});
    advance(0.1);
    EXPECT_EQ(moves(), sentMoves + 1);
    EXPECT_EQ(stops(), sentStops + 1);
    EXPECT_FALSE(own.isWalking());

    // Ten moves of the finger take a step to where it is, and the lift stops the walk.
    sentMoves = moves(), sentStops = stops();
    drag({60, 60}, {120, 60});
    EXPECT_EQ(moves(), sentMoves + 2);
    EXPECT_EQ(stops(), sentStops + 1);
    advance(5);

    // Five moves: the lift tells the server where the finger is, but the figure walks to where it went down.
    sentMoves = moves();
    const Point down{40, 60};
    const std::pair<int, int> aimedAt = lastMove();
    director().touchDown(down);
    for (int step = 1; step <= 5; ++step) {
        advance(0.02);
        director().touchMove(down + Point{20.0 * step, 0});
    }
    director().touchUp(down + Point{100, 0});
    settle();
    EXPECT_EQ(moves(), sentMoves + 2);
    EXPECT_NE(lastMove(), aimedAt);
    advance(5);
    const Point aim = layer.geometry.pointToWeb(layer.ground().toLocal(down));
    const MapSpot spot = layer.walkBounds().clamped({aim.x, aim.y});
    EXPECT_NEAR(own.position().x, layer.geometry.pointToMobile({spot.x, spot.y}).x, 1e-6);
}

// On the treasure field a figure takes the touch that lands on it, and does nothing with it: a tap on his own figure,
// on a mate's or on a guard's walks nowhere, and only a tap on the ground sends him off.
TEST_F(BattlefieldJourney, ATapOnAFigureOfTheTreasureFieldWalksNowhere) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    g_treasureWarInfo = TreasureWarInfo{};
    g_treasureWarInfo->state = WAR_READY;
    g_treasureWarInfo->apply_id = 3;
    const auto fighter = [](std::int64_t id, std::string name, std::int16_t x) {
        return PlayerInfo{.role_id = id,
                          .name = std::move(name),
                          .hero_id = 100002,
                          .x = x,
                          .y = 600,
                          .hpPercent = 100,
                          .leave_times = 3};
    };
    constexpr std::int64_t MATE = 9001;
    BattlefieldLayer::show(
        FieldWar::Treasure,
        {.state = WAR_READY,
         .count_down = 300,
         .player = {fighter(g_leadHero.roleid, g_leadHero.rolename, 200), fighter(MATE, "mate", 400)},
         .npc = {NpcInfo{.npc_id = 1, .x = 320, .y = 480, .dst_x = 320, .dst_y = 480, .hpPercent = 100}}});
    BattlefieldLayer& layer = field();
    advance(1);
    const auto moves = [this] { return server.count<Packet_C2S_MapRoleMove>(); };
    const int sent = moves();
    const auto middleOf = [](const Node& node) { return node.screenBounds().center(); };
    ASSERT_TRUE(layer.findAvatar(MATE) && layer.findNpc(1));
    tapAt(middleOf(*layer.ownAvatar()));
    tapAt(middleOf(*layer.findAvatar(MATE)));
    tapAt(middleOf(*layer.findNpc(1)));
    advance(0.5);
    EXPECT_EQ(moves(), sent) << "a tap on a figure is the figure's";
    tapAt({300, 160});
    advance(0.5);
    EXPECT_EQ(moves(), sent + 1);
    // The destination's marker is drawn over the figures that stand there.
    const Node& marker = waitFor(picture("Effect/1320046"));
    EXPECT_GT(marker.zOrder(), layer.ownAvatar()->parent()->zOrder());
}

// The server's units lie over a ground of two screens by one: x scales by `RATE_X`, and y counts down from the top.
TEST_F(BattlefieldJourney, TheFieldsUnitsLieOverTwoScreensByOne) {
    constexpr double RATE_X = WAR_FIELD.RATE_X();
    constexpr double M_HEIGHT = WAR_FIELD.M_HEIGHT();
    BattlefieldLayer& layer = joinTheTreasureField();
    EXPECT_DOUBLE_EQ(RATE_X * FIELD_UNITS.width, 2 * SCREEN.width);
    EXPECT_DOUBLE_EQ(M_HEIGHT, SCREEN.height);
    EXPECT_EQ(layer.ground().size(), (Size{FIELD_UNITS.width * RATE_X, M_HEIGHT}));
    for (const Point web : {Point{0, 0}, Point{2560, 768}, Point{412, 460}, Point{2065, 705}}) {
        const Point mobile{web.x * RATE_X, M_HEIGHT - web.y * M_HEIGHT / FIELD_UNITS.height};
        EXPECT_EQ(layer.geometry.pointToMobile(web), mobile) << web.x << "," << web.y;
        EXPECT_EQ(layer.geometry.pointToWeb(mobile), web) << web.x << "," << web.y;
    }
}

// A copy of the field's background in the app package shows at once, and the host's is fetched all the same and takes
// its place.
TEST_F(BattlefieldJourney, APackagedBackgroundStandsInForTheHostsCopy) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    const std::string BACKGROUND = "Map/1260010.jpg";
    const TexturePtr packaged = packageACopyOf(BACKGROUND);
    ASSERT_TRUE(packaged);

    g_treasureWarInfo = TreasureWarInfo{};
    g_treasureWarInfo->state = WAR_READY;
    g_treasureWarInfo->apply_id = 3;
    server.web.hold(BACKGROUND);
    BattlefieldLayer::show(FieldWar::Treasure, {.state = WAR_READY, .count_down = 300});
    const auto& backdrop = dynamic_cast<const Sprite&>(waitFor(picture(BACKGROUND).in(a<BattlefieldLayer>())));
    expectHostsCopyReplaces(backdrop, packaged, BACKGROUND);
    EXPECT_EQ(backdrop.size(), (Size{2 * SCREEN.width, SCREEN.height}));
}

// A mate's walk that the server tells starts where it says, wherever the figure stood on this screen.
TEST_F(BattlefieldJourney, AMatesWalkStartsWhereTheServerSays) {
    BattlefieldLayer& layer = joinTheTreasureField();
    advance(1);
    const auto mate = std::ranges::find_if(
        layer.g_role_list(), [](const auto& entry) { return entry.second && !entry.second->info.isOwn(); });
    ASSERT_NE(mate, layer.g_role_list().end());
    MapAvatar& figure = *mate->second;
    // 200 units take a second.
    push(Packet_S2C_MapRoleMove{.charac_id = mate->first, .src_x = 2000, .src_y = 300, .dst_x = 2200, .dst_y = 300});
    advance(0.1);
    const Point start = layer.geometry.pointToMobile({2000, 300});
    EXPECT_NEAR(figure.position().x, start.x, 0.15 * (layer.geometry.pointToMobile({2200, 300}).x - start.x));
    EXPECT_DOUBLE_EQ(figure.position().y, start.y);
    advance(1.5);
    EXPECT_EQ(figure.position(), layer.geometry.pointToMobile({2200, 300}));
}

// Once the war is fought the mates take turns at the guards: each blow adds the damage that it deals to the striker's
// score, and the board keeps every mate in the order of the scores, one rank a row, as the climbers pass the others.
TEST_F(BattlefieldJourney, EachMateScoresAsTheTreasureWarIsFought) {
    BattlefieldLayer& layer = joinTheTreasureField();
    advance(1);
    const std::vector<RankInfo> joined = layer.ranking();
    ASSERT_EQ(joined.size(), 3U);
    int fights = 0;
    std::set<std::int64_t> fighters;
    bool reordered = false;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_TreasureWarFightNtf>(listener, [&](const Packet_S2C_TreasureWarFightNtf& fight) {
        ++fights;
        fighters.insert(fight.role_id);
    });
    advance(30);
    EXPECT_EQ(fights, 0) << "no blows while the war gets ready";

    jump(UNTIL_START);
    advance(1);
    for (int second = 0; second < 150 && !HasFailure(); ++second) {
        advance(1);
        const std::vector<RankInfo>& rows = layer.ranking();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(rows[row].rank, static_cast<int>(row) + 1) << rows[row].name << " after " << second << " s";
            if (row > 0) {
                EXPECT_LE(rows[row].hurt_val, rows[row - 1].hurt_val) << rows[row].name << " ranked too low";
            }
            if (row < joined.size() && rows[row].name != joined[row].name) reordered = true;
        }
    }
    EXPECT_TRUE(reordered) << "a harder hitter passes another";
    EXPECT_EQ(fighters.size(), joined.size()) << "each mate fights";
    for (const RankInfo& before : joined) {
        const auto now = std::ranges::find(layer.ranking(), before.name, &RankInfo::name);
        ASSERT_NE(now, layer.ranking().end());
        EXPECT_GT(now->hurt_val, before.hurt_val) << before.name << " never scored";
    }
    // The board's lines, below its top line for the player's own row.
    const std::vector<std::string> lines = layer.frame().rankLines();
    ASSERT_GE(lines.size(), 4U);
    for (std::size_t row = 0; row < 3; ++row) {
        const RankInfo& rank = layer.ranking().at(row);
        EXPECT_EQ(lines.at(row + 1),
                  fmt::format("{} {} {}", rank.rank, rank.name, amountOfUnit(rank.hurt_val, "dailytask.label.score")));
    }
    screenshot("battlefield/scores");

    // A mate whom a guard beats with no revival left is out of the war and leaves the field. Left and joined again,
    // the field is as the war has made it: the same scores, and those mates gone.
    std::vector<std::int64_t> out;
    for (const std::int64_t mate : fighters) {
        if (!layer.findAvatar(mate)) out.push_back(mate);
    }
    EXPECT_FALSE(out.empty()) << "the guards outlast some";
    const auto standingsOf = [](const std::vector<RankInfo>& rows) {
        std::vector<std::tuple<std::string, int, int>> standings;
        standings.reserve(rows.size());
        for (const RankInfo& row : rows) standings.emplace_back(row.name, row.hurt_val, row.rank);
        return standings;
    };
    const auto standings = standingsOf(layer.ranking());
    tapAt({455, 24});
    waitFor<SceneLayer>();
    TreasureWarLayer::loadTreasureWar();
    BattlefieldLayer& again = field();
    advance(1);
    EXPECT_EQ(standingsOf(again.ranking()), standings);
    for (const std::int64_t mate : out) EXPECT_FALSE(again.findAvatar(mate)) << mate << " came back";
}

// The war's end leaves the board as it stands; a fight told after it finds no ranking and no mates, and the board it
// draws again is empty.
TEST_F(BattlefieldJourney, AFightToldAfterTheEndFindsNoRanking) {
    BattlefieldLayer& layer = joinTheTreasureField();
    advance(1);
    ASSERT_EQ(layer.ranking().size(), 3U);
    const std::vector<std::string> board = layer.frame().rankLines();
    const int rewardQueries = server.count<Packet_C2S_TreasureWarQueryReward>();
    push(Packet_S2C_TreasureWarEndNtf{{WarOutcome::Lost}});
    EXPECT_TRUE(shows("treasure.fight.failed"));
    EXPECT_EQ(layer.frame().rankLines(), board);
    // The reward is asked for at once, while the alert still waits for its button; the phase says the war is over
    // and its clock shows nothing from the next second on.
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarQueryReward>(), rewardQueries + 1);
    advance(1.5);
    EXPECT_EQ(layer.frame().phaseLine().text(), commonText("castelet.time.end"));

    push(Packet_S2C_TreasureWarFightNtf{{{.result = NpcFightResult::Won,
                                          .role_id = g_leadHero.roleid,
                                          .role_hp = 80,
                                          .hurt_val = 6000,
                                          .rank = 1,
                                          .npc_id = 1,
                                          .npc_hp = 0}}});
    EXPECT_TRUE(layer.ranking().empty());
    EXPECT_TRUE(layer.players().empty());
    EXPECT_EQ(layer.frame().rankLines(), std::vector<std::string>{""});
}

// While another scene covers the field, its notices still play on it, so that a revival or a fight is not lost to
// it; but the war's end opens no alert over the scene on top, whose button would lead out of that scene. The reward is
// asked for all the same, and the field, shown again, says that the war is over and lets him leave by its button.
TEST_F(BattlefieldJourney, TheEndWhileAnotherSceneCoversTheFieldOpensNoWayOutOverIt) {
    BattlefieldLayer& layer = joinTheTreasureField();
    advance(1);
    const int rewardQueries = server.count<Packet_C2S_TreasureWarQueryReward>();
    director().pushScene(std::make_unique<Scene>());
    advance(0.5);

    push(Packet_S2C_TreasureWarFightNtf{{{.result = NpcFightResult::Lost,
                                          .role_id = g_leadHero.roleid,
                                          .role_hp = 0,
                                          .role_recover_cd = 15,
                                          .hurt_val = 6000,
                                          .rank = 1,
                                          .npc_id = 1,
                                          .npc_hp = 70}}});
    EXPECT_EQ(layer.fighter()->leave_times, 2);
    push(Packet_S2C_TreasureWarRecoverNtf{{{g_leadHero.roleid}}});
    EXPECT_EQ(layer.fighter()->fh_cd, 0);
    tap(text("common.label.ok"));
    push(Packet_S2C_TreasureWarEndNtf{{WarOutcome::Lost}});
    advance(0.5);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarQueryReward>(), rewardQueries + 1);

    director().popScene();
    advance(1);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(layer.frame().phaseLine().text(), commonText("castelet.time.end"));
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarExit>(), 0);
    tapAt({455, 24});
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarExit>(), 1);
}

// The war ends while the city that he asked for on leaving is on its way: the end alert leaves nothing a second time,
// and the city opens once.
TEST_F(BattlefieldJourney, TheEndAlertAfterTheCloseButtonLeavesOnce) {
    BattlefieldLayer& layer = joinTheTreasureField();
    settle();
    server.holdReplies();
    tap(picture("UI/ui_7_56_1.png").in(layer));
    advance(0.5);
    s2c_dispatch_all.deliver(Packet_S2C_TreasureWarEndNtf{{WarOutcome::Won}});
    tap(text("common.label.ok"));
    server.releaseReplies();
    waitFor<SceneLayer>();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_TreasureWarExit>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_MoveMap>(), 1);
}

// The veteran's gang holds no stronghold yet. He applies for the wrest war at the stronghold on the world map, enters
// its field once it opens, sees the fight start and the war won, which makes the stronghold the gang's and leaves its
// reward waiting.
TEST_BOTH_EDITIONS(BattlefieldJourney, FightsTheWrestWarForTheStrongholdFromItsApplicationToItsEnd) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.state<sandbox::StrongholdStart>().veteranHoldsIt = false;
    enterGame();
    allowMissing("NPCModel/");
    WrestWarLayer::loadWrestWar();
    advance(1);
    EXPECT_TRUE(tipped("CITY_TASK_1_3"));
    EXPECT_EQ(server.count<Packet_C2S_WrestWarJoin>(), 0);

    tap(picture("UI/ui_13_743.png"));
    waitFor<WorldMapLayer>();
    advance(0.3);
    tap(picture(fmt::format("Map/{}.png", g_worldConfig.at(GANG_CITY_MAP).iconID)));
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_WrestWarApply>(), 1);
    advance(1);
    EXPECT_TRUE(tipped("castelet.enter.tip5"));
    EXPECT_FALSE(shows(a<ProgressHUD>())) << "the reply ends the wait";
    EXPECT_EQ(lastGangLine(), commonText("NOTICE_CITY_WAR", 20));
    EXPECT_EQ(g_wrestWarInfo->state, WAR_APPLYING);

    jump(UNTIL_READY);
    advance(1);
    EXPECT_EQ(lastGangLine(), commonText("castelet.fight.ready", "", "00:10:00"));
    // The entry of the daily events list.
    WrestWarLayer::loadWrestWar();
    BattlefieldLayer& layer = field();
    advance(1);
    EXPECT_EQ(layer.war, FieldWar::Wrest);
    EXPECT_EQ(layer.ranking().size(), 3U);
    EXPECT_EQ(layer.frame().revivals().text(), "3");
    watchTheNamesOnTheField("wrest", 10);
    screenshot("battlefield/wrest-ready");

    jump(UNTIL_START);
    advance(1);
    EXPECT_EQ(g_wrestWarInfo->state, WAR_FIGHTING);
    EXPECT_TRUE(tipped("castelet.fight.start"));
    EXPECT_EQ(layer.walkBounds().right, 2065);
    advance(10);
    EXPECT_TRUE(std::ranges::any_of(layer.ranking(), [](const RankInfo& row) { return row.hurt_val > 5400; }))
        << "the mates' blows count";

    jump(30 * 60);
    advance(1);
    EXPECT_TRUE(shows("BATTLE_FOR_CITY_7"));
    EXPECT_EQ(g_leadHero.gangCityID, WREST_STRONGHOLD_ID);
    EXPECT_GE(server.count<Packet_C2S_CityTask_Query>(), 1);
    screenshot("battlefield/wrest-won");
    tap(text("common.label.ok"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_WrestWarExit>(), 1);
    // Once the war is over its field takes no one for the day.
    WrestWarLayer::loadWrestWar();
    advance(1);
    EXPECT_TRUE(tipped("castelet.join.tip2"));
    EXPECT_FALSE(findOpen<BattlefieldLayer>());
    settle();
    ASSERT_TRUE(g_wrestwar_reward);
    EXPECT_GT(g_wrestwar_reward->money, 0);
    EXPECT_TRUE(isButtonMarked(BTN_WRESTWARREWARD));
}

// A chairman's gang attacks a city that another gang holds. Its war gets ready twenty minutes after the application:
// he joins, finds both forts and both camps manned, and may walk only in the attackers' camp until the war starts.
TEST_BOTH_EDITIONS(BattlefieldJourney, AttacksACityFromItsCampUntilTheWarStarts) {
    enterAsAChallenger();
    send(Packet_C2S_CityWarApply{.cityID = HELD_CITY});
    advance(1);
    CityWarLayer::loadCityWar(HELD_CITY);
    advance(1);
    EXPECT_TRUE(tipped("castelet.join.tip3"));
    EXPECT_FALSE(findOpen<CityWarLayer>());

    jump(UNTIL_READY);
    advance(1);
    // The fight button of the city-war panel.
    CityWarLayer::loadCityWar(HELD_CITY);
    CityWarLayer& layer = waitFor<CityWarLayer>();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_CityWarJoin>().cityID, HELD_CITY);
    ASSERT_TRUE(layer.attackFort() && layer.defenceFort());
    EXPECT_EQ(layer.attackFort()->lifeLine().text(), "1000/1000");
    EXPECT_TRUE(shows(text("citywar.label.leadBoss"))) << "the attackers' fort stands by their camp";
    // Its name, which runs long in one edition, stays clear of the panel of toggles at the top left.
    EXPECT_FALSE(waitFor(text("citywar.label.leadBoss"))
                     .screenBounds()
                     .intersects(waitFor(picture("UI/ui_13_321.png")).screenBounds()));
    EXPECT_EQ(layer.defenceFort()->lifeLine().text(), "500/500");
    EXPECT_GT(layer.g_role_list().size(), 2u);
    EXPECT_TRUE(shows(containing(commonText("castelet.time.ready"))));
    // The caption and the clock stand as the edition writes them: apart after a word of an alphabet.
    const std::string caption = captionBeforeValue(commonText("castelet.time.ready"));
    const std::string phase = layer.frame().phaseLine().text();
    ASSERT_TRUE(phase.starts_with(caption)) << phase;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(phase.at(caption.size())))) << phase;
    if (edition == Edition::Vietnamese) {
        EXPECT_EQ(caption.back(), ' ');
    }
    screenshot("citywar/ready");
    // Both camps stand and walk, each of their players in a row of his own: no two names meet.
    watchTheNamesOn([&layer]() -> const Node& { return layer; }, "city war", 30);

    // The attackers wait in their camp, at the left end of the field.
    tapAt({470, 160});
    advance(0.5);
    EXPECT_LE(server.last<Packet_C2S_MapRoleMove>().x, 412);

    jump(UNTIL_START);
    advance(1);
    ASSERT_TRUE(g_cityWarInfo);
    EXPECT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
    EXPECT_EQ(layer.walkBounds().right, 2065);
    // A duel asked for from his camp, with the defenders in theirs, is refused as too far.
    ASSERT_TRUE(g_cityWarInfo->joined && !g_cityWarInfo->joined->def_player.empty());
    const PlayerInfo& defender = g_cityWarInfo->joined->def_player.front();
    cityWarField.duelsAsked.queue(Asker(layer));
    send(Packet_C2S_CityWarPVP{.role_id = defender.role_id, .gang_id = g_cityWarInfo->joined->def_gang_id});
    advance(0.5);
    EXPECT_TRUE(tipped("battle.label.farDistance"));
    tapAt({470, 160});
    advance(4);
    EXPECT_GT(server.last<Packet_C2S_MapRoleMove>().x, 412);
    screenshot("citywar/started");

    tapAt({455, 24});
    waitFor<SceneLayer>();
    EXPECT_EQ(server.last<Packet_C2S_CityWarExitNtf>().cityID, HELD_CITY);
}

// A duel asked for on a field that the player leaves before its refusal comes, and joins again: the refusal tells
// nothing there.
TEST_F(BattlefieldJourney, ADuelRefusedAfterThePlayerJoinedTheFieldAgainTellsNothing) {
    CityWarLayer& layer = joinTheHeldCitysWar();
    jump(UNTIL_START);
    advance(1);
    ASSERT_TRUE(g_cityWarInfo && g_cityWarInfo->joined);
    MapAvatar* enemy = walkToADefender(layer, g_cityWarInfo->joined->def_gang_id);
    ASSERT_TRUE(enemy);
    server.ignore<Packet_C2S_CityWarPVP>();
    const int duels = server.count<Packet_C2S_CityWarPVP>();
    tap(*enemy);
    waitUntil([&] { return server.count<Packet_C2S_CityWarPVP>() == duels + 1; });

    tapAt({455, 24});
    waitFor<SceneLayer>();
    settle();
    CityWarLayer::loadCityWar(HELD_CITY);
    waitFor<CityWarLayer>();
    settle();
    push(Packet_S2C_CityWarPVPNtf{DuelRefusal::TooFar});
    EXPECT_FALSE(tipped("battle.label.farDistance"));
}

// A chairman's gang attacks a city that another gang holds and he fights its war through: the countdown while it gets
// ready, a duel won against a defender, a strike at the defenders' fort that leaves him down until he revives, and
// the end, whose alert leads back to the city with the reward waiting.
TEST_BOTH_EDITIONS(BattlefieldJourney, FightsThroughACityWarFromItsCountdownToItsReward) {
    CityWarLayer& layer = joinTheHeldCitysWar();
    advance(1);
    ASSERT_TRUE(g_cityWarInfo && g_cityWarInfo->joined);
    const int holder = g_cityWarInfo->joined->def_gang_id;
    EXPECT_TRUE(shows(containing(commonText("castelet.time.ready"))));
    EXPECT_TRUE(shows(containing("09:5"))) << "the ready phase counts down its ten minutes";

    jump(UNTIL_START);
    advance(1);
    ASSERT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
    EXPECT_TRUE(shows(containing(commonText("citywar.time.start"))));
    MapAvatar* enemy = walkToADefender(layer, holder);
    ASSERT_TRUE(enemy);
    // A tap on the way may have met a defender already: each duel that he starts is his, for 1500.
    const int duels = server.count<Packet_C2S_CityWarPVP>();
    tap(*enemy);
    waitUntil([&] { return server.count<Packet_C2S_CityWarPVP>() == duels + 1; });
    // Figures crowd together: whichever defender stood in front took the tap.
    EXPECT_EQ(server.last<Packet_C2S_CityWarPVP>().gang_id, holder);
    advance(0.5);
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    const std::string ownLine = layer.frame().rankLines().front();
    EXPECT_NE(ownLine.find(g_leadHero.rolename), std::string::npos);
    EXPECT_NE(ownLine.find(std::to_string(1500 * (duels + 1))), std::string::npos) << ownLine;
    screenshot("citywar/duel");
    // The beaten defender lies until he revives: a duel with him meanwhile, once the fight cooldown is over, is
    // refused.
    const std::int64_t beaten = server.last<Packet_C2S_CityWarPVP>().role_id;
    advance(3);
    cityWarField.duelsAsked.queue(Asker(layer));
    send(Packet_C2S_CityWarPVP{.role_id = beaten, .gang_id = holder});
    advance(0.5);
    EXPECT_TRUE(tipped("battle.label.roleDied"));

    // His own side's fort takes no orders from him; the defenders' fort does.
    ASSERT_TRUE(layer.defenceFort());
    const int fortBefore = layer.defenceFort()->life();
    advance(3);
    waitUntil([&] { return shows(*layer.defenceFort()); });
    tap(*layer.defenceFort());
    waitUntil([&] { return server.count<Packet_C2S_CityWarPKFort>() == 1; }, 15);
    // The strike at the end of the walk there comes before the walk's stop.
    const std::vector<MessageType> sent = server.receivedTypes();
    const auto strike = std::ranges::find(sent, C2S_CITY_WAR_PK_FORT);
    ASSERT_NE(strike, sent.end());
    ASSERT_NE(strike + 1, sent.end());
    EXPECT_EQ(*(strike + 1), C2S_MAP_ROLE_MOVE_STOP);
    advance(0.5);
    EXPECT_TRUE(tipped(commonText("citywar.fort.tip1", 40)));
    EXPECT_LE(layer.defenceFort()->life(), fortBefore - 40);
    EXPECT_TRUE(shows("castelet.fight.died")) << "a strike at a fort leaves the striker down";
    screenshot("citywar/fort");
    tap(text("common.label.ok"));
    EXPECT_EQ(layer.frame().revivals().text(), "2");
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tapAt({300, 200});
    advance(0.5);
    EXPECT_TRUE(tipped("castelet.tip.diedMove"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves);
    advance(7);
    EXPECT_EQ(layer.fighter()->fh_cd, 0) << "revived";
    EXPECT_EQ(layer.frame().fightStateLine().text(), "");

    // The half hour runs out: the attackers have taken the city.
    const std::size_t rewards = g_citywar_reward.size();
    jump(30 * 60);
    advance(1);
    EXPECT_EQ(g_cityWarInfo->state, WAR_ENDED);
    EXPECT_TRUE(shows(containing(commonText("citywar.time.end"))));
    EXPECT_TRUE(shows("citywar.fight.successed"));
    // The field's attackers' flag goes up over the city they took, and the war's list of cities names them its holder.
    const auto owner = std::ranges::find(g_citysOwner, HELD_CITY, &CityOwner::city_id);
    ASSERT_NE(owner, g_citysOwner.end());
    EXPECT_EQ(owner->totems, g_cityWarInfo->joined->atk_gang_flag);
    ASSERT_TRUE(g_cityWarInfo->findCity(HELD_CITY));
    EXPECT_EQ(g_cityWarInfo->findCity(HELD_CITY)->camp.gang_id, g_leadHero.iGangId);
    // Each duel moved both of its sides on the board; it still reads from the most damage down.
    EXPECT_GE(layer.ranking().size(), 3U);
    EXPECT_TRUE(std::ranges::is_sorted(layer.ranking(), std::greater{}, &RankInfo::hurt_val));
    screenshot("citywar/won");
    tap(text("common.label.ok"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.last<Packet_C2S_CityWarExitNtf>().cityID, HELD_CITY);
    settle();
    EXPECT_GE(server.count<Packet_C2S_CityWarQueryReward>(), 2) << "at login and at the end";
    EXPECT_EQ(g_citywar_reward.size(), rewards + 1);
    EXPECT_TRUE(isButtonMarked(BTN_CITYWARREWARD));
}

// A strike within reach leaves the walk under way with the strike that waits for it: a tap on the player's own figure
// on his way to the defenders' fort strikes nobody, and the fort is struck when he gets there.
TEST_F(BattlefieldJourney, AStrikeWithinReachLeavesTheFortsStrikeWaitingForTheWalk) {
    CityWarLayer& layer = joinTheHeldCitysWar();
    jump(UNTIL_START);
    advance(1);
    ASSERT_TRUE(g_cityWarInfo && g_cityWarInfo->joined);
    ASSERT_TRUE(walkToADefender(layer, g_cityWarInfo->joined->def_gang_id));
    ASSERT_TRUE(layer.defenceFort());
    advance(3);
    waitUntil([&] { return shows(*layer.defenceFort()); });
    const int duels = server.count<Packet_C2S_CityWarPVP>();
    tap(*layer.defenceFort());
    advance(0.1);
    ASSERT_TRUE(layer.ownAvatar()->isWalking());
    tap(*layer.ownAvatar());
    waitUntil([&] { return server.count<Packet_C2S_CityWarPKFort>() == 1; }, 15);
    EXPECT_EQ(server.count<Packet_C2S_CityWarPVP>(), duels);
}

// The busy indicator of the fight button ends with the first chunk of the field that answers it; the field opens
// once its last chunk has come.
TEST_F(BattlefieldJourney, AJoinsBusyIndicatorEndsWithTheFieldsFirstChunk) {
    enterAsAChallenger();
    server.ignore<Packet_C2S_CityWarJoin>();
    CityWarLayer::loadCityWar(HELD_CITY);
    settle();
    EXPECT_TRUE(ProgressHUD::isOpen());
    CityWarSnapshot field{.pk_type = CityWarPkType::Pvp, .state = WAR_READY, .count_down = 600};
    for (int row = 1; row <= 10; ++row) field.rank.push_back({.name = fmt::format("player {}", row), .rank = row});
    const std::vector<ProtocolPacket> chunks = packetsOf(Packet_S2C_CityWarJoinResult{0, field}, 64);
    ASSERT_GT(chunks.size(), 2u);
    server.forEachSession([&](sandbox::Session& session) { session.send(chunks.front()); });
    settle();
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_FALSE(findOpen<CityWarLayer>());
    server.forEachSession([&](sandbox::Session& session) {
        for (std::size_t chunk = 1; chunk < chunks.size(); ++chunk) session.send(chunks[chunk]);
    });
    waitFor<CityWarLayer>();
}

// The wait for a field is counted from the join: a field whose chunks come one after another within it opens, one
// whose last chunk comes after it opens nothing, however near the chunks before, and the server hears that the
// player left it.
TEST_F(BattlefieldJourney, AFieldInChunksOpensOnlyWhenItsLastComesWithinTheJoinsWait) {
    enterAsAChallenger();
    server.ignore<Packet_C2S_CityWarJoin>();
    CityWarSnapshot field{.pk_type = CityWarPkType::Pvp, .state = WAR_READY, .count_down = 600};
    for (int row = 1; row <= 10; ++row) field.rank.push_back({.name = fmt::format("player {}", row), .rank = row});
    const std::vector<ProtocolPacket> chunks = packetsOf(Packet_S2C_CityWarJoinResult{0, field}, 64);
    ASSERT_GT(chunks.size(), 2u);
    // Seconds after the join before the first chunk, and between two chunks.
    struct Case {
        double first, between;
        bool opens;
    };
    for (const Case timing : {Case{1, 1, true}, Case{REPLY_TIMEOUT - 1.5, 1, false}}) {
        SCOPED_TRACE(timing.first);
        const int exits = server.count<Packet_C2S_CityWarExitNtf>();
        CityWarLayer::loadCityWar(HELD_CITY);
        advance(timing.first);
        for (const ProtocolPacket& chunk : chunks) {
            server.forEachSession([&](sandbox::Session& session) { session.send(chunk); });
            advance(timing.between);
        }
        settle();
        ASSERT_EQ(findOpen<CityWarLayer>() != nullptr, timing.opens);
        EXPECT_EQ(server.count<Packet_C2S_CityWarExitNtf>(), exits + (timing.opens ? 0 : 1));
        if (timing.opens) {
            tap(picture("UI/ui_7_56_1.png").in(a<CityWarLayer>()));
            waitFor<SceneLayer>();
            settle();
        }
    }
}

// A field that no join asked for opens nothing, and the server hears that the player is not on it; a refusal that no
// join asked for tells nothing. So for each of the three fields.
TEST_F(BattlefieldJourney, AFieldThatNoJoinAskedForOpensNothing) {
    enterAsAChallenger();
    const auto answer = [&]<typename Exit>(const auto& letIn, const auto& refusal, const std::string& tip) {
        SCOPED_TRACE(tip);
        const int exits = server.count<Exit>();
        server.forEachSession([&](sandbox::Session& session) { session.send(letIn); });
        settle();
        EXPECT_FALSE(findOpen<CityWarLayer>());
        EXPECT_FALSE(findOpen<BattlefieldLayer>());
        EXPECT_TRUE(findOpen<SceneLayer>());
        EXPECT_EQ(server.count<Exit>(), exits + 1);
        server.forEachSession([&](sandbox::Session& session) { session.send(refusal); });
        settle();
        EXPECT_FALSE(tipped(tip));
    };
    answer.operator()<Packet_C2S_CityWarExitNtf>(
        Packet_S2C_CityWarJoinResult{0, CityWarSnapshot{.state = WAR_READY, .count_down = 600}},
        Packet_S2C_CityWarJoinResult{5}, "castelet.join.tip1");
    answer.operator()<Packet_C2S_TreasureWarExit>(
        Packet_S2C_TreasureWarJoinResult{{.snapshot = SingleFieldSnapshot{.state = WAR_READY}}},
        Packet_S2C_TreasureWarJoinResult{{6}}, "castelet.join.tip2");
    answer.operator()<Packet_C2S_WrestWarExit>(
        Packet_S2C_WrestWarJoinResult{{.snapshot = SingleFieldSnapshot{.state = WAR_READY}}},
        Packet_S2C_WrestWarJoinResult{{1}}, "castelet.join.tip3");
}

// A join asked again after its wait ran out is answered twice: the first answer came too late for its own join and
// opens nothing, nor tells the server that the player left the field that the second puts him on; the second opens
// the field once.
TEST_F(BattlefieldJourney, AJoinAskedAgainOpensTheFieldOnceWithItsOwnAnswer) {
    enterAsAChallenger();
    server.ignore<Packet_C2S_CityWarJoin>();
    const auto answer = [&] {
        server.forEachSession([](sandbox::Session& session) {
            session.send(Packet_S2C_CityWarJoinResult{0, CityWarSnapshot{.state = WAR_READY, .count_down = 600}});
        });
        settle();
    };
    CityWarLayer::loadCityWar(HELD_CITY);
    advance(REPLY_TIMEOUT + 1);
    CityWarLayer::loadCityWar(HELD_CITY);
    settle();
    ASSERT_EQ(server.count<Packet_C2S_CityWarJoin>(), 2);
    answer();
    EXPECT_FALSE(findOpen<CityWarLayer>());
    answer();
    const Handle<Node> field(waitFor<CityWarLayer>());
    settle();
    EXPECT_TRUE(field);
    EXPECT_EQ(server.count<Packet_C2S_CityWarExitNtf>(), 0);
}

// The same for the treasure war's field and the wrest war's.
TEST_F(BattlefieldJourney, AJoinOfEachSingleFieldAskedAgainOpensItOnceWithItsOwnAnswer) {
    enterAsAChallenger();
    g_treasureWarInfo.emplace().state = WAR_READY;
    g_wrestWarInfo.emplace().state = WAR_READY;
    server.ignore<Packet_C2S_TreasureWarJoin>();
    server.ignore<Packet_C2S_WrestWarJoin>();
    const auto joinTwice = [&]<typename Join, typename Answer, typename Exit>(const std::string& war,
                                                                              const std::function<void()>& load) {
        SCOPED_TRACE(war);
        const int exits = server.count<Exit>();
        load();
        advance(REPLY_TIMEOUT + 1);
        load();
        settle();
        ASSERT_EQ(server.count<Join>(), 2);
        const auto answer = [&] {
            server.forEachSession([](sandbox::Session& session) {
                session.send(Answer{{.snapshot = SingleFieldSnapshot{.state = WAR_READY, .count_down = 600}}});
            });
            settle();
        };
        answer();
        EXPECT_FALSE(findOpen<BattlefieldLayer>());
        answer();
        const Handle<Node> opened(field());
        settle();
        EXPECT_TRUE(opened) << "the field is built once";
        EXPECT_EQ(server.count<Exit>(), exits);
    };
    joinTwice.operator()<Packet_C2S_TreasureWarJoin, Packet_S2C_TreasureWarJoinResult, Packet_C2S_TreasureWarExit>(
        "the treasure war", TreasureWarLayer::loadTreasureWar);
    tap(picture("UI/ui_7_56_1.png").in(a<BattlefieldLayer>()));
    waitFor<SceneLayer>();
    settle();
    joinTwice.operator()<Packet_C2S_WrestWarJoin, Packet_S2C_WrestWarJoinResult, Packet_C2S_WrestWarExit>(
        "the wrest war", WrestWarLayer::loadWrestWar);
}

// A city that its own army holds: its soldiers stand in the defence camp with the names of the city's rules, and once
// the war is fought they march on the attackers, the attackers fight them, and each fight moves the ranking. A walk
// of the player's that ends at a soldier fights him too: the first he wins, the soldier falling for good, the second
// he loses.
TEST_BOTH_EDITIONS(BattlefieldJourney, FightsTheSoldiersOfACityThatItsArmyHolds) {
    server.state<sandbox::CityHolders>().byCity[sandbox::HELD_CITY] = 0;
    CityWarLayer& layer = joinTheHeldCitysWar();
    advance(1);
    ASSERT_TRUE(g_cityWarInfo && g_cityWarInfo->joined);
    const CityWarSnapshot joined = *g_cityWarInfo->joined;
    EXPECT_EQ(joined.pk_type, CityWarPkType::Pve);
    EXPECT_TRUE(joined.def_player.empty());
    EXPECT_FALSE(layer.attackFort()) << "no forts against an army";
    const WarCityConfig& city = g_citywarXml->citys.at(HELD_CITY);
    ASSERT_EQ(joined.def_npc.size(), static_cast<std::size_t>(city.npcList.size()));
    std::map<int, Point> stood;
    for (const NpcInfo& soldier : joined.def_npc) {
        const WalkingNpcFigure* figure = layer.findNpc(soldier.npc_id);
        ASSERT_TRUE(figure) << soldier.npc_id;
        EXPECT_EQ(figure->name, city.npcList.at(soldier.npc_id).name);
        EXPECT_GE(soldier.x, city.defence_origin.left);
        stood[soldier.npc_id] = figure->position();
    }
    const auto soldiers = [&](const std::function<bool(const WalkingNpcFigure&, Point)>& which) {
        return std::ranges::count_if(
            stood, [&](const auto& entry) { return which(*layer.findNpc(entry.first), entry.second); });
    };

    // Once the war is fought they march on the attackers, who fell one of them and climb the ranking.
    jump(UNTIL_START);
    waitUntil([&] { return soldiers([](const WalkingNpcFigure& figure, Point) { return !figure.isVisible(); }) > 0; },
              30);
    EXPECT_GT(soldiers([](const WalkingNpcFigure& figure, Point at) { return figure.position() != at; }), 0);
    ASSERT_FALSE(layer.ranking().empty());
    EXPECT_TRUE(std::ranges::any_of(joined.player,
                                    [&](const PlayerInfo& mate) { return mate.name == layer.ranking().front().name; }));

    // He walks across the field to the soldiers: the first that he meets he fells, and the next one beats him. A tap
    // on a soldier himself leads nowhere, so each walk aims a little lower.
    const auto walkOnUntil = [&](const std::function<bool()>& done) {
        for (int walk = 0; walk < 45; ++walk) {
            if (!layer.fighter() || layer.fighter()->fh_cd == 0) tapAt({470, 100 + 20.0 * (walk % 5)});
            advance(2);
            if (done()) return true;
        }
        return false;
    };
    ASSERT_TRUE(walkOnUntil([&] { return tipped("battle.label.fightSuccessed"); }));
    EXPECT_EQ(layer.frame().revivals().text(), "3");
    screenshot("citywar/soldier-felled");
    ASSERT_TRUE(walkOnUntil([&] { return shows("castelet.fight.died"); }));
    EXPECT_TRUE(tipped("battle.label.fightFailed"));
    EXPECT_EQ(layer.frame().revivals().text(), "2");
    tap(text("common.label.ok"));
    // He revives where he fell.
    waitUntil([&] { return layer.fighter()->fh_cd == 0; }, 10);
    EXPECT_EQ(layer.frame().fightStateLine().text(), "");
}

// A gang mate who comes once the war is fought gets a figure in the player's camp, of his gang, and loses it when he
// goes.
TEST_F(BattlefieldJourney, AMateWhoComesLateToTheCityWarStandsInTheCampUntilHeLeaves) {
    constexpr std::int64_t LATECOMER = 890007;
    CityWarLayer& layer = joinTheHeldCitysWar();
    advance(1);
    EXPECT_FALSE(layer.g_role_list().contains(LATECOMER));

    jump(UNTIL_START);
    waitUntil([&] { return layer.g_role_list().contains(LATECOMER); }, 10);
    const MapAvatar& mate = *layer.g_role_list().at(LATECOMER);
    EXPECT_EQ(mate.info.gangID, g_leadHero.iGangId);
    EXPECT_TRUE(shows(mate));
    screenshot("citywar/latecomer");

    waitUntil([&] { return !layer.g_role_list().contains(LATECOMER); }, 45);
}

// He waits in his camp a good while as the war gets ready: its fights still come once it has started, the duels on
// the board and the strikes at the defenders' fort.
TEST_F(BattlefieldJourney, SeesTheFieldsFightsAfterAWaitInTheCamp) {
    CityWarLayer& layer = joinTheHeldCitysWar();
    constexpr double WAITED = 100;
    advance(WAITED);
    EXPECT_TRUE(layer.ranking().empty());
    jump(UNTIL_START - WAITED);
    advance(20);
    ASSERT_EQ(g_cityWarInfo->state, WAR_FIGHTING);
    EXPECT_FALSE(layer.ranking().empty()) << "the first duels are on the board";
    ASSERT_TRUE(layer.defenceFort());
    EXPECT_LT(layer.defenceFort()->life(), 500) << "an attacker has struck the defenders' fort";
}

// A fighter who has used up his revivals reads so on the side panel, and every line there stays readable.
TEST_BOTH_EDITIONS(BattlefieldJourney, TellsOfRevivalsUsedUpReadably) {
    CityWarLayer& layer = showOwnCityWar(WAR_FIGHTING, 0);
    EXPECT_EQ(layer.frame().revivals().text(), commonText("battle.label.notrecover"));
    EXPECT_DOUBLE_EQ(layer.ownAvatar()->hpBar().position().y, MapAvatar::DEFEATED_BAR);
    EXPECT_EQ(layoutFaults(layer.frame()), std::vector<std::string>{});
    screenshot("citywar/no-revivals");
}

// The server's news runs along the top between the status bar and the rank board, which hangs from the top right
// corner of the war maps.
TEST_BOTH_EDITIONS(BattlefieldJourney, RunsTheNewsClearOfTheRankBoard) {
    joinTheHeldCitysWar();
    advance(1);
    push(Packet_S2C_SystemNoticeNtf{.notices = {{SystemNoticeType::Scrolling, 1, 5, 600, "welcome to the war"}}});
    advance(3);
    const Node& board = waitFor(a<ColorLayer>().in(a<NoticeMarquee>()));
    const Node& ranks = waitFor(picture("UI/ui_13_316.png"));
    screenshot("battlefield/news-band");
    EXPECT_FALSE(board.screenBounds().intersects(ranks.screenBounds()));
    EXPECT_GT(board.screenBounds().width, 60);
}

// The frame's two switches reach the other players on a city war's field, the player's own figure keeping its bar and
// name: a hidden bar lowers the name into its place, and the name switch turns each name over by itself.
TEST_BOTH_EDITIONS(BattlefieldJourney, TheCityWarsSwitchesReachTheOtherPlayersButNotHisOwnFigure) {
    const PlayerInfo mate{
        .role_id = 900001, .name = "Mate", .hero_id = 100002, .x = 300, .y = 600, .hpPercent = 100, .leave_times = 3};
    const bool barsWereShown = g_isShowHealthBar;
    g_isShowHealthBar = true;
    CityWarLayer& layer = showOwnCityWar(WAR_READY, 3, {mate});
    MapAvatar& own = *layer.ownAvatar();
    MapAvatar& other = *layer.findAvatar(mate.role_id);
    const Node& otherName = *text("Mate").find();
    ASSERT_TRUE(layer.defenceFort());
    const FortFigure& fort = *layer.defenceFort();
    EXPECT_TRUE(fort.hitTest(fort.toScreen({27.5, 122}))) << "a tap on the fort's name reaches the fort";
    const double nameOverBar = otherName.screenBounds().y;
    // The revivals' title is a caption before its value, with the edition's colon.
    const std::string revivalsTitle = commonText("battle.label.recoverTimes");
    EXPECT_EQ(revivalsTitle, withColon(withoutColon(revivalsTitle)));
    EXPECT_TRUE(text(revivalsTitle).find());

    tap(a<TickBox>().near("battle.label.showHealth"));
    EXPECT_FALSE(other.hpBar().isVisible());
    EXPECT_TRUE(own.hpBar().isVisible());
    EXPECT_NE(otherName.screenBounds().y, nameOverBar) << "the name takes the hidden bar's place";
    tap(a<TickBox>().near("battle.label.showHealth"));
    EXPECT_TRUE(other.hpBar().isVisible());
    EXPECT_DOUBLE_EQ(otherName.screenBounds().y, nameOverBar);

    tap(a<TickBox>().near("battle.label.showName"));
    EXPECT_FALSE(other.isNameShown());
    EXPECT_TRUE(own.isNameShown());
    screenshot("citywar/names-hidden");
    other.showNameLabel(true);
    tap(a<TickBox>().near("battle.label.showName"));
    EXPECT_FALSE(other.isNameShown()) << "each name turns over by itself";
    EXPECT_TRUE(own.isNameShown());
    g_isShowHealthBar = barsWereShown;
}

// One whose gang neither attacks nor holds the city is kept off its field: told that it is not open while the war gets
// ready, and that it has started once it has.
TEST_F(BattlefieldJourney, AStrangerToBothGangsIsKeptOffTheCitysField) {
    enterAsAChallenger();
    send(Packet_C2S_CityWarApply{.cityID = HELD_CITY});
    advance(1);
    jump(UNTIL_READY);
    advance(1);
    record().iGangId = sandbox::LAST_SCRIPTED_GANG_ID;
    CityWarLayer::loadCityWar(HELD_CITY);
    advance(1);
    EXPECT_TRUE(tipped("castelet.join.tip3"));
    jump(UNTIL_START);
    advance(1);
    CityWarLayer::loadCityWar(HELD_CITY);
    advance(1);
    EXPECT_TRUE(tipped("citywar.join.started"));
    EXPECT_FALSE(findOpen<CityWarLayer>());
}

TEST_F(BattlefieldJourney, TheCityWarsRankingEndsAtTheFirstWithoutDamageAndKeepsRoomForEveryEntry) {
    const CityWarLayer& layer = showOwnCityWar(WAR_FIGHTING, 3, {}, {},
                                               {{.name = "first", .hurt_val = 900, .rank = 1},
                                                {.name = "second", .hurt_val = 400, .rank = 2},
                                                {.name = "idle", .hurt_val = 0, .rank = 3},
                                                {.name = "after", .hurt_val = 100, .rank = 4}});
    const std::string score = commonText("dailytask.label.score");
    EXPECT_THAT(layer.frame().rankLines(), testing::ElementsAre("", "1 first " + amountWithUnit(900, score),
                                                                "2 second " + amountWithUnit(400, score)));
    // Four entries and the player's line are more than the board shows, though two rows stand on it.
    EXPECT_TRUE(layer.frame().rankBoardScrolls());
}

// Against the garrison, the name switch turns each soldier's name over by itself: one who marches in while the names
// are hidden shows his, and the next switch hides it as it shows the others'.
TEST_F(BattlefieldJourney, TheNameSwitchTurnsEachSoldiersNameOver) {
    const NpcInfo soldier{.npc_id = 1, .x = 900, .y = 600, .dst_x = 900, .dst_y = 600, .hpPercent = 100};
    CityWarLayer& layer = showOwnCityWar(WAR_FIGHTING, 3, {}, {soldier});
    ASSERT_TRUE(layer.findNpc(1));
    EXPECT_FALSE(layer.defenceFort()) << "the garrison holds no fort";
    tap(a<TickBox>().near("battle.label.showName"));
    expectEachNameTurnsOver<CityWarLayer, Packet_S2C_CityWarNpcMoveNtf>(layer, soldier);
    EXPECT_TRUE(layer.ownAvatar()->isNameShown());
}

// A march that comes while a soldier still strikes the player he beats walks him on: the strike's end no longer
// stands him in the middle of his walk, and his bar shows at once the life that the fight left him.
TEST_F(BattlefieldJourney, ASoldierMarchedOffInTheMiddleOfHisStrikeWalksOnWithTheLifeLeft) {
    const NpcInfo soldier{.npc_id = 1, .x = 900, .y = 600, .dst_x = 900, .dst_y = 600, .hpPercent = 100};
    CityWarLayer& layer = showOwnCityWar(WAR_FIGHTING, 3, {}, {soldier});
    push(Packet_S2C_CityWarFightNtf{{{.result = NpcFightResult::Lost,
                                      .role_id = g_leadHero.roleid,
                                      .role_pk_cd = 3,
                                      .role_recover_cd = 30,
                                      .hurt_val = 100,
                                      .rank = 1,
                                      .role_x = 950,
                                      .role_y = 600,
                                      .npc_id = soldier.npc_id,
                                      .npc_hp = 60}}});
    advance(0.1);
    NpcInfo marching = soldier;
    marching.dst_x = 500;
    push(Packet_S2C_CityWarNpcMoveNtf{{.npc = {marching}}});
    const WalkingNpcFigure& figure = *layer.findNpc(soldier.npc_id);
    EXPECT_DOUBLE_EQ(figure.lifeShown(), 0.6);
    // Past the time that the strike's end waits for the strike's frames, and short of the march's eight seconds.
    advance(3);
    EXPECT_TRUE(figure.isWalking());
    EXPECT_THAT(figure.pose(), ::testing::EndsWith("_zd"));
    EXPECT_DOUBLE_EQ(figure.lifeShown(), 0.6);
}

// Only a duel locks its figures for their blows: a mate's walk that comes while he strikes a soldier walks him, and the
// player, striking one himself, walks where he taps.
TEST_F(BattlefieldJourney, AFightAgainstASoldierLeavesBothFightersFreeToWalkOn) {
    const NpcInfo soldier{.npc_id = 1, .x = 900, .y = 600, .dst_x = 900, .dst_y = 600, .hpPercent = 100};
    NpcInfo other = soldier;
    other.npc_id = 2;
    const PlayerInfo mate{
        .role_id = 900001, .name = "Mate", .hero_id = 100002, .x = 800, .y = 600, .hpPercent = 100, .leave_times = 3};
    CityWarLayer& layer = showOwnCityWar(WAR_FIGHTING, 3, {mate}, {soldier, other});
    const auto fight = [&](std::int64_t roleId, int npcId) {
        push(Packet_S2C_CityWarFightNtf{{{.result = NpcFightResult::Won,
                                          .role_id = roleId,
                                          .role_hp = 80,
                                          .hurt_val = 100,
                                          .rank = 1,
                                          .npc_id = npcId,
                                          .npc_hp = 0}}});
    };
    fight(mate.role_id, soldier.npc_id);
    MapAvatar& fighter = *layer.findAvatar(mate.role_id);
    EXPECT_FALSE(fighter.isLock);
    const Point struckAt = fighter.position();
    push(Packet_S2C_MapRoleMove{.charac_id = mate.role_id, .src_x = 800, .src_y = 600, .dst_x = 2000, .dst_y = 600});
    advance(0.5);
    EXPECT_GT(fighter.position().x, struckAt.x) << "the walk is not dropped";
    // Six seconds' walk: the end of the blow does not stop it on the way.
    advance(6);
    EXPECT_EQ(fighter.position(), layer.geometry.pointToMobile({2000, 600}));

    fight(g_leadHero.roleid, other.npc_id);
    EXPECT_FALSE(layer.ownAvatar()->isLock);
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tapAt({300, 100});
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1);
}

// Against the garrison with his last revival: a soldier he beats falls and stays hidden though a later march names
// him; the soldier who beats him leaves him down for good, the side panel saying that no revival is left, no
// countdown running and the ground refusing his walks. An end whose outcome the client does not know still leads
// out, and asks for the rewards.
TEST_F(BattlefieldJourney, HisLastRevivalLostToASoldierLeavesHimDownForGood) {
    const NpcInfo felled{.npc_id = 1, .x = 900, .y = 600, .dst_x = 900, .dst_y = 600, .hpPercent = 100};
    NpcInfo victor = felled;
    victor.npc_id = 2;
    victor.x = victor.dst_x = 1000;
    CityWarLayer& layer = showOwnCityWar(WAR_FIGHTING, 1, {}, {felled, victor});
    const std::int64_t own = g_leadHero.roleid;
    push(Packet_S2C_CityWarFightNtf{{{.result = NpcFightResult::Won,
                                      .role_id = own,
                                      .role_hp = 80,
                                      .role_pk_cd = 3,
                                      .hurt_val = 500,
                                      .rank = 1,
                                      .npc_id = felled.npc_id}}});
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    NpcInfo marching = felled;
    marching.dst_x = 700;
    // A march that names him while he still falls leaves him to fall.
    advance(0.1);
    push(Packet_S2C_CityWarNpcMoveNtf{{.npc = {marching}}});
    advance(3);
    EXPECT_FALSE(layer.findNpc(felled.npc_id)->isVisible());
    push(Packet_S2C_CityWarNpcMoveNtf{{.npc = {marching}}});
    advance(1);
    EXPECT_FALSE(layer.findNpc(felled.npc_id)->isVisible()) << "a felled soldier stays hidden";
    ASSERT_EQ(layer.ranking().size(), 1u);
    EXPECT_EQ(layer.ranking().front().name, g_leadHero.rolename);
    EXPECT_EQ(layer.ranking().front().hurt_val, 500);

    push(Packet_S2C_CityWarFightNtf{{{.result = NpcFightResult::Lost,
                                      .role_id = own,
                                      .role_pk_cd = 3,
                                      .role_recover_cd = 30,
                                      .hurt_val = 600,
                                      .rank = 1,
                                      .role_x = 950,
                                      .role_y = 600,
                                      .npc_id = victor.npc_id,
                                      .npc_hp = 60}}});
    EXPECT_TRUE(tipped("battle.label.fightFailed"));
    EXPECT_TRUE(shows("castelet.fight.died"));
    tap(text("common.label.ok"));
    advance(2);
    EXPECT_TRUE(layer.findNpc(victor.npc_id)->isVisible());
    EXPECT_EQ(layer.frame().revivals().text(), commonText("battle.label.notrecover"));
    EXPECT_EQ(layer.frame().fightStateLine().text(), commonText("castelet.tip.noFhTimes"));
    EXPECT_EQ(layer.fighter()->recovery.left(), 0);
    EXPECT_EQ(layer.ranking().front().hurt_val, 600);
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    tapAt({300, 200});
    advance(0.5);
    EXPECT_TRUE(tipped("castelet.tip.diedMove"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves);

    const int queries = server.count<Packet_C2S_CityWarQueryReward>();
    push(Packet_S2C_CityWarEndNtf{HELD_CITY, {1, "A"}, {2, "D"}, CityWarOutcome{9}});
    EXPECT_TRUE(shows("common.label.unknowError"));
    EXPECT_EQ(server.count<Packet_C2S_CityWarQueryReward>(), queries + 1);
    tap(text("common.label.ok"));
    waitFor<SceneLayer>();
}

// The city war ends while another scene covers its field: the end opens no alert over the scene on top, whose button
// would lead out of that scene. The reward is asked for all the same, and the field, shown again, says that the war is
// over and lets him leave by its button.
TEST_F(BattlefieldJourney, TheCityWarsEndWhileAnotherSceneCoversTheFieldOpensNoWayOutOverIt) {
    CityWarLayer& layer = showOwnCityWar(WAR_FIGHTING, 3);
    const int queries = server.count<Packet_C2S_CityWarQueryReward>();
    const int exits = server.count<Packet_C2S_CityWarExitNtf>();
    director().pushScene(std::make_unique<Scene>());
    advance(0.5);
    push(Packet_S2C_CityWarEndNtf{2, {1, "A"}, {2, "D"}, CityWarOutcome::Taken});
    advance(0.5);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_CityWarQueryReward>(), queries + 1);

    director().popScene();
    advance(1);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(layer.frame().phaseLine().text(), commonText("citywar.time.end"));
    EXPECT_EQ(server.count<Packet_C2S_CityWarExitNtf>(), exits);
    tap(picture("UI/ui_7_56_1.png").in(layer));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_CityWarExitNtf>(), exits + 1);
}

// On the treasure field too each guard's name turns over by itself: one who marches in while the names are hidden
// shows his, and the next switch hides it as it shows the others'.
TEST_F(BattlefieldJourney, TheNameSwitchTurnsEachGuardsNameOverOnTheTreasureField) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    g_treasureWarInfo = TreasureWarInfo{};
    g_treasureWarInfo->state = WAR_READY;
    g_treasureWarInfo->apply_id = 3;
    const NpcInfo guard{.npc_id = 1, .x = 700, .y = 560, .dst_x = 700, .dst_y = 560, .hpPercent = 100};
    SingleFieldSnapshot joined{.state = WAR_READY, .count_down = 300, .npc = {guard}};
    joined.player = {PlayerInfo{.role_id = g_leadHero.roleid,
                                .name = g_leadHero.rolename,
                                .x = 200,
                                .y = 600,
                                .hpPercent = 100,
                                .leave_times = 3}};
    BattlefieldLayer::show(FieldWar::Treasure, joined);
    BattlefieldLayer& layer = field();
    advance(1);
    tap(a<TickBox>().near("battle.label.showName"));
    expectEachNameTurnsOver<BattlefieldLayer, Packet_S2C_TreasureWarNpcMoveNtf>(layer, guard);
}

// A guard's march ends in the stride or run that it started, which repeats: he steps on in place where it ended, in
// the treasure and the wrest war alike.
TEST_F(BattlefieldJourney, AGuardStepsOnInPlaceWhereHisMarchEnds) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    g_treasureWarInfo = TreasureWarInfo{};
    g_treasureWarInfo->state = WAR_FIGHTING;
    g_treasureWarInfo->apply_id = 3;
    g_wrestWarInfo = WrestWarInfo{};
    g_wrestWarInfo->state = WAR_FIGHTING;
    const NpcInfo guard{.npc_id = 1, .x = 700, .y = 560, .dst_x = 700, .dst_y = 560, .hpPercent = 100};
    for (const FieldWar war : {FieldWar::Treasure, FieldWar::Wrest}) {
        for (const auto& [state, pose] : {std::pair{0, "_zd"}, std::pair{1, "_pd"}}) {
            SCOPED_TRACE(fmt::format("war {} state {}", war == FieldWar::Treasure ? "treasure" : "wrest", state));
            BattlefieldLayer::show(war, SingleFieldSnapshot{.state = WAR_FIGHTING, .npc = {guard}});
            advance(1);
            NpcInfo marching = guard;
            marching.dst_x = 800;  // a hundred units: two seconds
            marching.state = state;
            if (war == FieldWar::Treasure) {
                push(Packet_S2C_TreasureWarNpcMoveNtf{{.npc = {marching}}});
            } else {
                push(Packet_S2C_WrestWarNpcMoveNtf{{.npc = {marching}}});
            }
            const WalkingNpcFigure& figure = *field().findNpc(guard.npc_id);
            advance(1);
            EXPECT_TRUE(figure.isWalking());
            advance(2);
            EXPECT_FALSE(figure.isWalking());
            EXPECT_DOUBLE_EQ(figure.position().x, field().geometry.pointToMobile({800, 560}).x);
            EXPECT_THAT(figure.pose(), ::testing::HasSubstr(pose));
        }
    }
}

// A guard met while the life bars are hidden carries his name as high over his bar, once they show, as one met while
// they showed.
TEST_F(BattlefieldJourney, AGuardMetWithTheBarsHiddenHasHisNameOverHisBarOnceTheyShow) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    const bool barsWereShown = g_isShowHealthBar;
    g_treasureWarInfo = TreasureWarInfo{};
    g_treasureWarInfo->state = WAR_READY;
    g_treasureWarInfo->apply_id = 3;
    const NpcInfo guard{.npc_id = 1, .x = 700, .y = 560, .dst_x = 700, .dst_y = 560, .hpPercent = 100};
    const auto nameOverBar = [&] {
        const WalkingNpcFigure* figure = field().findNpc(guard.npc_id);
        std::optional<double> name, bar;
        for (const Node* child : figure ? figure->children() : std::vector<Node*>{}) {
            if (dynamic_cast<const Label*>(child)) name = child->position().y;
            if (dynamic_cast<const LifeBarNode*>(child)) bar = child->position().y;
        }
        return name && bar ? *name - *bar : -1;
    };
    std::vector<double> heights;
    for (const bool barsAtEntry : {true, false}) {
        g_isShowHealthBar = barsAtEntry;
        BattlefieldLayer::show(FieldWar::Treasure, SingleFieldSnapshot{.state = WAR_READY, .npc = {guard}});
        advance(1);
        if (!barsAtEntry) tap(a<TickBox>().near("battle.label.showHealth"));
        ASSERT_TRUE(g_isShowHealthBar);
        heights.push_back(nameOverBar());
    }
    EXPECT_GT(heights.front(), 0);
    EXPECT_EQ(heights.back(), heights.front());
    g_isShowHealthBar = barsWereShown;
}

// A mate who waits to revive lies on the field as long as the life bars show, in the lying pose's loop; with the bars
// hidden he stands.
TEST_F(BattlefieldJourney, AMateWhoWaitsToReviveLiesOnlyWhileTheLifeBarsShow) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    const bool barsWereShown = g_isShowHealthBar;
    const PlayerInfo own{.role_id = g_leadHero.roleid,
                         .name = g_leadHero.rolename,
                         .x = 200,
                         .y = 600,
                         .hpPercent = 100,
                         .leave_times = 3};
    const PlayerInfo mate{
        .role_id = 880001, .name = "Mate", .hero_id = 100002, .x = 320, .y = 520, .fh_cd = 60, .leave_times = 2};
    for (const bool barsShown : {true, false}) {
        g_isShowHealthBar = barsShown;
        BattlefieldLayer::show(FieldWar::Treasure, SingleFieldSnapshot{.state = WAR_READY, .player = {own, mate}});
        advance(2);
        BattlefieldLayer& layer = field();
        ASSERT_TRUE(layer.findAvatar(mate.role_id));
        const DynamicActionSprite& body = layer.findAvatar(mate.role_id)->sprite();
        EXPECT_EQ(body.picturePath().ends_with("_g"), barsShown) << "bars shown: " << barsShown;
        if (barsShown) {
            EXPECT_TRUE(body.isPlaying()) << "the lying pose loops";
        }
    }
    g_isShowHealthBar = barsWereShown;
}

// The notices of a war under way, as the server sends them: a refused duel, a duel whose loser has left, a move of
// the player's own figure, strikes at the forts by one who has left and by one who stands there, and an end in which
// the defenders held the city.
TEST_BOTH_EDITIONS(BattlefieldJourney, PlaysTheCityWarsNoticesByTheirRules) {
    CityWarLayer& layer = joinTheHeldCitysWar();
    jump(UNTIL_START);
    advance(1);
    ASSERT_TRUE(g_cityWarInfo && g_cityWarInfo->joined);
    const CityWarSnapshot joined = *g_cityWarInfo->joined;
    ASSERT_GE(joined.def_player.size(), 2u);
    ASSERT_GE(joined.player.size(), 2u);
    const PlayerInfo& mate = joined.player.front();
    const PlayerInfo& leaver = joined.def_player.at(0);
    const PlayerInfo& striker = joined.def_player.at(1);
    const auto ranked = [&](const std::string& name) {
        return std::ranges::any_of(layer.ranking(), [&](const RankInfo& row) { return row.name == name; });
    };

    // A refusal that answers no duel asked for tells nothing; one that answers his tells why.
    push(Packet_S2C_CityWarPVPNtf{DuelRefusal::TooFar});
    EXPECT_FALSE(tipped("battle.label.farDistance"));
    cityWarField.duelsAsked.queue(Asker(layer));
    push(Packet_S2C_CityWarPVPNtf{DuelRefusal::TooFar});
    EXPECT_TRUE(tipped("battle.label.farDistance"));
    EXPECT_FALSE(ranked(mate.name));

    // The loser has left: both still move up the ranking, and nothing plays.
    push(Packet_S2C_CityWarExitNtf{{leaver.role_id}});
    EXPECT_FALSE(layer.findAvatar(leaver.role_id));
    const DuelSide winner{.role_id = mate.role_id, .role_hp = 90, .hurt_val = 700, .rank = 1};
    const DuelSide loser{.role_id = leaver.role_id, .hurt_val = 300, .rank = 2};
    push(Packet_S2C_CityWarPVPNtf{DuelRefusal::Fought, DuelOutcome{.result = 2, .atk = winner, .def = loser}});
    EXPECT_TRUE(ranked(mate.name));
    EXPECT_TRUE(ranked(leaver.name)) << "a player who left stays known";
    ASSERT_TRUE(layer.findAvatar(mate.role_id));
    EXPECT_FALSE(layer.findAvatar(mate.role_id)->isLock);

    // The server's word on the player's own walks is not taken.
    MapAvatar& own = *layer.ownAvatar();
    const Point before = own.position();
    push(Packet_S2C_MapRoleMove{
        .charac_id = g_leadHero.roleid, .src_x = 1000, .src_y = 600, .dst_x = 1200, .dst_y = 600});
    advance(2);
    EXPECT_EQ(own.position(), before);

    // His own side's fort takes no orders from him.
    ASSERT_TRUE(layer.attackFort() && layer.defenceFort());
    tap(*layer.attackFort());
    advance(3);
    EXPECT_EQ(server.count<Packet_C2S_CityWarPKFort>(), 0);

    // A strike from one who has left changes no fort; one from a defender on the field does.
    push(Packet_S2C_CityWarPKFortNtf{.gang_id = joined.def_gang_id, .role_id = leaver.role_id, .dec_fort_hp = 20});
    EXPECT_EQ(layer.attackFort()->life(), 1000);
    push(Packet_S2C_CityWarPKFortNtf{.gang_id = joined.def_gang_id,
                                     .role_id = striker.role_id,
                                     .role_recover_cd = 30,
                                     .role_x = striker.x,
                                     .role_y = striker.y,
                                     .dec_fort_hp = 20});
    EXPECT_TRUE(tipped(commonText("citywar.fort.tip0", 20)));
    EXPECT_EQ(layer.attackFort()->lifeLine().text(), "980/1000");
    EXPECT_FALSE(layer.findAvatar(striker.role_id)->isLock) << "only a duel locks its figures";
    // The striker lies down after the blow, and stays down until he revives.
    advance(5);
    const MapAvatar& struck = *layer.findAvatar(striker.role_id);
    EXPECT_TRUE(struck.sprite().picturePath().ends_with("_g"));
    EXPECT_TRUE(struck.sprite().isPlaying());

    // The defenders held the city to the end.
    const std::size_t queries = server.count<Packet_C2S_CityWarQueryReward>();
    push(Packet_S2C_CityWarEndNtf{
        HELD_CITY, {joined.atk_gang_id, "A"}, {joined.def_gang_id, "D"}, CityWarOutcome::HeldToTheEnd});
    EXPECT_TRUE(shows("citywar.fight.failed"));
    const auto owner = std::ranges::find(g_citysOwner, HELD_CITY, &CityOwner::city_id);
    ASSERT_NE(owner, g_citysOwner.end());
    EXPECT_EQ(owner->totems, joined.def_gang_flag);
    settle();
    EXPECT_EQ(server.count<Packet_C2S_CityWarQueryReward>(), queries + 1);
    screenshot("citywar/held");
    tap(text("common.label.ok"));
    waitFor<SceneLayer>();
}

// One who falls while he drags over the city's field goes on telling the server of the drag's steps and is told
// nothing: his figure stays where it lies.
TEST_BOTH_EDITIONS(BattlefieldJourney, OneWhoFallsWhileHeDragsSendsTheStepsAndLiesStill) {
    CityWarLayer& layer = joinTheHeldCitysWar();
    jump(UNTIL_START);
    advance(1);
    const MapAvatar& own = *layer.ownAvatar();
    const Point down{300, 200};
    director().touchDown(down);
    advance(4);
    const Point lies = layer.geometry.pointToWeb(own.position());
    push(Packet_S2C_CityWarPKFortNtf{.gang_id = g_leadHero.iGangId,
                                     .role_id = g_leadHero.roleid,
                                     .role_recover_cd = 30,
                                     .role_x = static_cast<std::int16_t>(lies.x),
                                     .role_y = static_cast<std::int16_t>(lies.y),
                                     .dec_fort_hp = 10});
    advance(1);
    ASSERT_GT(layer.fighter()->fh_cd, 0);
    const Point before = own.position();
    const int moves = server.count<Packet_C2S_MapRoleMove>();
    for (int step = 1; step <= FOLLOW_INTERVAL_TIME; ++step) {
        advance(0.02);
        director().touchMove(down + Point{8.0 * step, 0});
    }
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1) << "the step is sent";
    EXPECT_FALSE(tipped("castelet.tip.diedMove"));
    EXPECT_EQ(own.position(), before) << "the fallen figure stays";
    EXPECT_FALSE(layer.showsDestination());
    screenshot("citywar/fallenDrag");
    director().touchUp(down + Point{80, 0});
    settle();
    // A new touch is refused as before.
    tap(text("common.label.ok"));
    tapAt(down);
    advance(0.5);
    EXPECT_TRUE(tipped("castelet.tip.diedMove"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), moves + 1);
}

// Once the war is fought, a walk into the guards' camp meets the first guard standing, who beats him: the field tells
// him so, with his damage on the board and one revival fewer, lets him fight no more while he lies, and revives him
// when his recovery is over. Left and joined again meanwhile, he finds his standing as the field keeps it.
TEST_BOTH_EDITIONS(BattlefieldJourney, AGuardInItsCampBeatsHimAndTheFieldKeepsHisStanding) {
    joinTheTreasureField();
    jump(UNTIL_START);
    advance(1);
    ASSERT_EQ(g_treasureWarInfo->state, WAR_FIGHTING);
    std::vector<NpcFightNotice> own;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_TreasureWarFightNtf>(listener, [&](const NpcFightNotice& fight) {
        if (fight.role_id == g_leadHero.roleid) own.push_back(fight);
    });
    send(Packet_C2S_MapRoleMove{.x = 1000, .y = 600});
    advance(0.5);
    EXPECT_TRUE(own.empty()) << "short of the guards' camp";

    send(Packet_C2S_MapRoleMove{.x = 2000, .y = 600});
    advance(0.5);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.front().result, NpcFightResult::Lost) << "a guard at full life outlasts one blow";
    EXPECT_GT(own.front().hurt_val, 0);
    EXPECT_GT(own.front().role_recover_cd, 0);
    EXPECT_TRUE(shows("castelet.fight.died"));
    tap(text("common.label.ok"));
    const std::string ownLine = fmt::format("{} {} {}", own.front().rank, g_leadHero.rolename,
                                            amountOfUnit(own.front().hurt_val, "dailytask.label.score"));
    {
        BattlefieldLayer& layer = field();
        EXPECT_EQ(layer.fighter()->leave_times, 2);
        EXPECT_EQ(layer.frame().revivals().text(), "2");
        EXPECT_EQ(layer.frame().rankLines().front(), ownLine);
    }
    send(Packet_C2S_MapRoleMove{.x = 2000, .y = 600});
    advance(0.5);
    EXPECT_EQ(own.size(), 1u) << "no fight while he lies";

    tapAt({455, 24});
    waitFor<SceneLayer>();
    TreasureWarLayer::loadTreasureWar();
    BattlefieldLayer& again = field();
    advance(0.5);
    ASSERT_TRUE(again.fighter());
    EXPECT_EQ(again.fighter()->leave_times, 2);
    EXPECT_GT(again.fighter()->fh_cd, 0) << "he still lies";
    EXPECT_EQ(again.frame().revivals().text(), "2");
    EXPECT_EQ(again.frame().rankLines().front(), ownLine);
    EXPECT_NE(again.frame().fightStateLine().text(), "") << "his recovery's clock";
    advance(own.front().role_recover_cd);
    EXPECT_EQ(again.fighter()->fh_cd, 0) << "revived";
    EXPECT_EQ(again.frame().fightStateLine().text(), "");
}

// Each refused join of the three fields says why where it has a tip for it, ends the wait and leaves the player where
// he was: not open yet (1), the field full (5), no more entries today (6) and, for the city war, the war started
// without him (14); another refusal says nothing.
TEST_F(BattlefieldJourney, ARefusedJoinOfEachFieldTellsItsReasonAndOpensNoField) {
    enterAsAChallenger();
    g_treasureWarInfo.emplace().state = WAR_READY;
    g_wrestWarInfo.emplace().state = WAR_READY;
    server.ignore<Packet_C2S_TreasureWarJoin>();
    server.ignore<Packet_C2S_WrestWarJoin>();
    server.ignore<Packet_C2S_CityWarJoin>();
    const std::vector<std::string> reasons{"castelet.join.tip3", "castelet.join.tip1", "castelet.join.tip2",
                                           "citywar.join.started"};
    const auto refuse = [&](const std::string& war, const std::function<void()>& load,
                            const std::function<void(sandbox::Session&, std::int8_t)>& answer, std::int8_t result,
                            const std::string& reason) {
        SCOPED_TRACE(fmt::format("{} refused with {}", war, result));
        load();
        settle();
        ASSERT_TRUE(ProgressHUD::isOpen());
        server.forEachSession([&](sandbox::Session& session) { answer(session, result); });
        settle();
        EXPECT_FALSE(ProgressHUD::isOpen());
        for (const std::string& tip : reasons) EXPECT_EQ(bool(tipped(tip)), tip == reason) << tip;
        EXPECT_FALSE(findOpen<BattlefieldLayer>());
        EXPECT_FALSE(findOpen<CityWarLayer>());
        EXPECT_TRUE(findOpen<SceneLayer>()) << "the city stays";
    };
    const std::vector<std::pair<std::int8_t, std::string>> fieldRefusals{
        {1, "castelet.join.tip3"}, {5, "castelet.join.tip1"}, {6, "castelet.join.tip2"}, {14, ""}, {3, ""}};
    for (const auto& [result, reason] : fieldRefusals) {
        refuse(
            "the treasure war", TreasureWarLayer::loadTreasureWar,
            [](sandbox::Session& session, std::int8_t code) { session.send(Packet_S2C_TreasureWarJoinResult{{code}}); },
            result, reason);
        refuse(
            "the wrest war", WrestWarLayer::loadWrestWar,
            [](sandbox::Session& session, std::int8_t code) { session.send(Packet_S2C_WrestWarJoinResult{{code}}); },
            result, reason);
    }
    const std::vector<std::pair<std::int8_t, std::string>> cityRefusals{{1, "castelet.join.tip3"},
                                                                        {5, "castelet.join.tip1"},
                                                                        {6, "castelet.join.tip2"},
                                                                        {14, "citywar.join.started"},
                                                                        {3, ""}};
    for (const auto& [result, reason] : cityRefusals) {
        refuse(
            "the city war", [] { CityWarLayer::loadCityWar(HELD_CITY); },
            [](sandbox::Session& session, std::int8_t code) { session.send(Packet_S2C_CityWarJoinResult{code}); },
            result, reason);
    }
}

// A join of each war refused after its wait gave up tells nothing over the castellans' list that asked, if the player
// stayed on it; once he has closed the list, he is told why.
TEST_F(BattlefieldJourney, AJoinRefusedAfterTheWaitGaveUpIsToldOnceTheListHasClosed) {
    enterAsAChallenger();
    g_treasureWarInfo.emplace().state = WAR_READY;
    g_wrestWarInfo.emplace().state = WAR_READY;
    server.ignore<Packet_C2S_CityWarJoin>();
    server.ignore<Packet_C2S_TreasureWarJoin>();
    server.ignore<Packet_C2S_WrestWarJoin>();
    struct War {
        std::string name;
        std::function<void()> load;
        std::function<void(sandbox::Session&, std::int8_t)> refuse;
    };
    const std::vector<War> wars{
        {"the city war", [] { CityWarLayer::loadCityWar(HELD_CITY); },
         [](sandbox::Session& session, std::int8_t code) { session.send(Packet_S2C_CityWarJoinResult{code}); }},
        {"the treasure war", TreasureWarLayer::loadTreasureWar,
         [](sandbox::Session& session, std::int8_t code) { session.send(Packet_S2C_TreasureWarJoinResult{{code}}); }},
        {"the wrest war", WrestWarLayer::loadWrestWar,
         [](sandbox::Session& session, std::int8_t code) { session.send(Packet_S2C_WrestWarJoinResult{{code}}); }},
    };
    for (const War& war : wars) {
        SCOPED_TRACE(war.name);
        const auto refuseLate = [&](std::int8_t result, bool closeTheList) {
            CastellanInfoLayer::show();
            waitFor<CastellanInfoLayer>();
            settle();
            war.load();
            advance(REPLY_TIMEOUT + 1);
            EXPECT_FALSE(ProgressHUD::isOpen());
            if (closeTheList) tapClose(a<CastellanInfoLayer>());
            settle();
            server.forEachSession([&](sandbox::Session& session) { war.refuse(session, result); });
            settle();
            EXPECT_FALSE(findOpen<CityWarLayer>());
            EXPECT_FALSE(findOpen<BattlefieldLayer>());
        };
        refuseLate(5, false);
        EXPECT_FALSE(tipped("castelet.join.tip1")) << "the list that asked stayed";
        if (findOpen<CastellanInfoLayer>()) tapClose(a<CastellanInfoLayer>());
        settle();
        refuseLate(6, true);
        EXPECT_TRUE(tipped("castelet.join.tip2"));
        EXPECT_TRUE(findOpen<SceneLayer>());
    }
}

}  // namespace
}  // namespace ink::test
