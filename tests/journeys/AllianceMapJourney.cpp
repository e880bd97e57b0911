#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/MapIds.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/alliance/AllianceOptions.h"
#include "game/screens/alliance/AllianceTaskLayer.h"
#include "game/screens/alliance/ChooseAlliancesLayer.h"
#include "game/screens/alliance/RobBar.h"
#include "game/screens/alliance/SealPanels.h"
#include "game/screens/battle/BattleViewer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/map/FunctionNpc.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/AutoFindWay.h"
#include "game/state/ChatBus.h"
#include "game/state/MapSettings.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_league.h"
#include "game/tables/xml_world.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/WarFigures.h"
#include "platform/base/Strings.h"
#include "platform/shell/InkTipLayer.h"
#include "sandbox/Alliances.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

constexpr int OWN_BASE = 1, ENEMY_BASE = 2, BORDER = 4;
/// The height of a row of the roles' seal ranking.
constexpr double ROLE_ROW_HEIGHT = 23;
/// A player of the third alliance who walks the border land.
/// A traveller of the third alliance who roves the border land, and one of the second who robs the first's base.
const std::int64_t BORDER_RIVAL = sandbox::scriptedNamed("唐不二")->id;
const std::int64_t ROBBER = sandbox::scriptedNamed("沈青崖")->id;

class AllianceMapJourney : public Journey {
protected:
    static AllianceLayer& map() { return *findOpen<AllianceLayer>(); }
    static MapAvatar& own() { return *map().ownAvatar(); }
    /// The colour of the map's name on the banner that opens the map, while it is still there.
    Color sceneNameColor() {
        return waitFor(picture("UI/0340.png").in(a<AllianceLayer>())).findChild<Label>()->color();
    }

    /// Waits until map `sceneID` is shown with the player's figure on it.
    void waitForMap(int sceneID) {
        waitUntil([sceneID] {
            const auto* shown = findOpen<AllianceLayer>();
            return shown && shown->sceneID == sceneID && shown->ownAvatar() && g_alliMap.sceneInfo;
        });
        settle();
        advance(0.6);
    }
    void waitUntilStill() {
        waitUntil([] { return !own().isWalking(); }, 30);
        settle();
    }
    /// Whether a tap there lands on the bare ground, away from every figure.
    static bool isBareGround(Point onScreen) {
        for (const auto& [id, figure] : map().g_role_list())
            if (figure->screenBounds().contains(onScreen)) return false;
        const Button* statue = map().statue();
        return !statue || !statue->screenBounds().contains(onScreen);
    }
    /// A spot of bare ground near the screen's middle: a touch there ends a sealing, as one on the statue does not.
    static Point bareGround() {
        for (double x = 240; x < SCREEN.width; x += 40) {
            if (isBareGround({x, 200})) return {x, 200};
        }
        ADD_FAILURE() << "no bare ground across the screen";
        return {240, 200};
    }
    /// Walks the figure towards the node, tapping bare ground, until the node lies clear of the bars round the
    /// screen's edges. The map may be built anew on the way, as when the figure is felled, and the node with it.
    void bringIntoView(const Node& target) {
        const Rect clear{60, 40, SCREEN.width - 140, 180};
        const Handle<const Node> node(target);
        for (int step = 0; step < 10; ++step) {
            if (!node) return ADD_FAILURE() << "what the figure walked towards has left the map";
            const Point middle = node->screenBounds().center();
            if (clear.contains(middle)) return;
            Point aim{std::clamp(middle.x, clear.x, clear.right()), std::clamp(middle.y, clear.y, clear.top())};
            for (int tries = 0; tries < 12 && !isBareGround(aim); ++tries)
                aim.x = tries % 2 == 0 ? std::max(clear.x, aim.x - 10.0 * (tries + 1))
                                       : std::min(clear.right(), aim.x + 10.0 * (tries + 1));
            tapAt(aim);
            waitUntilStill();
        }
    }
    void enterOwnBaseFromTheWorldMap() {
        tap(picture("UI/ui_13_743.png"));
        waitFor<WorldMapLayer>();
        advance(0.3);
        tap(picture(fmt::format("Map/{}.png", g_worldConfig.at(ALLIANCE_ID_START + OWN_BASE).iconID)));
        waitForMap(OWN_BASE);
    }
    /// Opens the seal event, then follows its pointer from the own base to the border land where it is fought.
    void followTheSealEventToTheBorderLand() {
        sandbox::startSealEvent(server);
        settle();
        enterOwnBaseFromTheWorldMap();
        ASSERT_TRUE(map().sealPointer());
        tap(*map().sealPointer());
        waitForMap(BORDER);
    }
    /// Taps a transfer point, walks there and waits for the map it leads to.
    void transfer(int toMap) {
        bringIntoView(*map().transferPoint(toMap));
        tap(*map().transferPoint(toMap));
        waitForMap(toMap);
    }
};

// The chairman takes his gang into the first alliance, goes to its base through the world map, crosses into the
// border land, robs its pile, carries the material home and hands it in; then goes back to the world map.
TEST_BOTH_EDITIONS(AllianceMapJourney, JoinsWithTheGangRobsMaterialAndHandsItIn) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().alliance_id = 0;
    enterGame();
    allowMissing("NPCModel/");
    tap(a<PictureButton>().in(a<ChooseAlliancesLayer>()).nth(1));
    tap("common.label.join");
    tap("common.label.ok");
    ASSERT_EQ(g_leadHero.alliance_id, OWN_BASE);

    enterOwnBaseFromTheWorldMap();
    EXPECT_EQ(server.last<Packet_c2s_AlliEnter>().enterType, AlliEnterWay::FromWorldMap);
    EXPECT_EQ(g_leadHero.map_id, ALLIANCE_ID_START + OWN_BASE);
    EXPECT_EQ(sceneNameColor(), (Color{255, 255, 0})) << "the own base";
    EXPECT_EQ(server.count<Packet_c2s_AlliSceneInfo>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_AlliMapRolePositions>(), 1);
    EXPECT_TRUE(map().findGuard(1)->isVisible());
    EXPECT_EQ(map().carried(ROBBER), 40) << "the intruder from the second alliance carries what he robbed";
    advance(2);
    screenshot("alliances/base");
    // A guard takes taps on the box of the map's NPCs, as the envoy does, once its frames have come too.
    EXPECT_EQ(map().findGuard(1)->size(), FunctionNpc::SHORTER);
    // The health switch hides the others' bars, and their names come down into the bars' place.
    MapAvatar& robber = *map().findAvatar(ROBBER);
    const auto nameHeight = [&robber] { return Target(a<RoleName>().in(Target(robber))).find()->screenBounds().y; };
    const double withBar = nameHeight();
    tap(a<TickBox>().in(a<AllianceOptions>()).nth(0));
    EXPECT_FALSE(robber.hpBar().isVisible());
    EXPECT_TRUE(own().hpBar().isVisible());
    EXPECT_LT(nameHeight(), withBar);
    tap(a<TickBox>().in(a<AllianceOptions>()).nth(0));
    EXPECT_TRUE(robber.hpBar().isVisible());
    EXPECT_DOUBLE_EQ(nameHeight(), withBar);
    // The own alliance's envoy, who takes taps on a box shorter than a city NPC's, opens the daily window.
    EXPECT_EQ(map().envoy()->size(), FunctionNpc::SHORTER);
    bringIntoView(*map().envoy());
    tap(*map().envoy());
    waitFor<AllianceTaskLayer>(20);
    EXPECT_EQ(findOpen<AllianceTaskLayer>()->openTab(), AllianceTaskLayer::Tab::Material);
    tapClose(a<AllianceTaskLayer>());
    EXPECT_FALSE(shows(a<AllianceTaskLayer>()));

    // The first transfer fetches the seal bars' pictures into the cache behind the loading box.
    bringIntoView(*map().transferPoint(BORDER));
    tap(*map().transferPoint(BORDER));
    EXPECT_TRUE(shows(text("common.tip.downloadRes").in(waitFor(a<LoadingNode>()))));
    waitForMap(BORDER);
    EXPECT_EQ(server.last<Packet_c2s_AlliEnter>().enterType, AlliEnterWay::ThroughTransfer);
    EXPECT_EQ(sceneNameColor(), (Color{255, 0, 0})) << "the border land is no one's own";
    EXPECT_FALSE(map().isAlliSeal);
    const int store = allianceStoreCount();
    ASSERT_GT(store, 0);

    tap(*map().pile(1));
    EXPECT_TRUE(shows(commonText("alliance.resource.tip1", "", store)));
    waitUntil([] { return map().robBar() != nullptr; });
    EXPECT_EQ(server.count<Packet_c2s_AlliRobItem>(), 1);
    EXPECT_TRUE(tipped("alliance.tip.startRob"));
    advance(0.5);
    // The pile's tip leaves the bar in sight.
    const Node* pileTip = Target(a<TipLayer>()).find();
    ASSERT_TRUE(pileTip);
    EXPECT_FALSE(pileTip->screenBounds().intersects(map().robBar()->screenBounds()));
    screenshot("alliances/robbing");
    waitUntil([] { return map().carried(g_leadHero.roleid) > 0; });
    EXPECT_EQ(server.count<Packet_c2s_AlliRobEndItem>(), 1);
    EXPECT_EQ(map().carried(g_leadHero.roleid), 20);
    EXPECT_TRUE(tipped(commonText("alliance.tip.endRob", "", 20)));
    EXPECT_EQ(allianceStoreCount(), store - 20);

    // A rival of the third alliance: kill mode is on, and he falls.
    tap(*map().findAvatar(BORDER_RIVAL));
    waitUntil([this] { return server.count<Packet_c2s_AlliPkPlayer>() == 1; });
    EXPECT_EQ(server.last<Packet_c2s_AlliPkPlayer>().characID, BORDER_RIVAL);
    // The attack holds the player off for two seconds: the panel shows the last one as 00:00:00, and its words from
    // the next second on.
    const auto attackPause = [this](const std::string& shown) {
        return bool(shows(text(shown).in(a<AllianceOptions>())));
    };
    waitUntil([&] { return attackPause("00:00:01"); }, 2);
    advance(1);
    EXPECT_TRUE(attackPause("00:00:00"));
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    EXPECT_EQ(map().findAvatar(BORDER_RIVAL)->info.state, AvatarState::Dead);
    screenshot("alliances/fought");
    advance(1);
    EXPECT_TRUE(attackPause(commonText("battle.label.allowFight")));
    advance(0.5);

    const int material = g_allianceTaskInfo.count1;
    // Once they are there, a transfer goes at once.
    bringIntoView(*map().transferPoint(OWN_BASE));
    tap(*map().transferPoint(OWN_BASE));
    bool boxed = false;
    waitUntil([&] {
        boxed = boxed || shows(a<LoadingNode>());
        return server.count<Packet_c2s_AlliEnter>() == 3;
    });
    EXPECT_FALSE(boxed);
    waitForMap(OWN_BASE);
    EXPECT_EQ(map().carried(g_leadHero.roleid), 20) << "the load comes along";
    tap(*map().pile(1));
    waitUntil([this] { return server.count<Packet_c2s_AlliSubmitItem>() == 1; });
    settle();
    EXPECT_TRUE(tipped(commonText("alliance.tip.robSubmit", "", 20)));
    EXPECT_EQ(map().carried(g_leadHero.roleid), 0);
    EXPECT_EQ(g_allianceTaskInfo.count1, material + 20);
    advance(1);
    screenshot("alliances/handedIn");

    tap(picture("UI/008.png"));
    waitFor<WorldMapLayer>();
}

// Another player's hand-in is told after his name, which the tip's wording must read on from.
TEST_BOTH_EDITIONS(AllianceMapJourney, AnotherPlayersHandInIsToldAfterHisName) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    allowMissing("NPCModel/");
    enterOwnBaseFromTheWorldMap();
    // The home alliance's scripted player hands in 15 every few beats.
    const std::string handIn = commonText("alliance.tip.robSubmitBy", "", 15);
    const auto told = [&] {
        return std::ranges::find_if(tips, [&](const std::string& tip) { return tip.ends_with(handIn); });
    };
    waitUntil([&] { return told() != tips.end(); }, 30);
    const std::string tip = *told();
    const std::string name = tip.substr(0, tip.size() - handIn.size());
    const bool vietnamese = edition == Edition::Vietnamese;
    EXPECT_EQ(name.ends_with(' '), vietnamese) << tip;
    EXPECT_FALSE(trim(name).empty()) << tip;
    if (vietnamese) {
        EXPECT_THAT(tip, testing::HasSubstr(" đã nộp 15 phần vật tư"));
    }

    EXPECT_EQ(allianceStoreCount(), server.state<sandbox::AllianceWorld>().store(OWN_BASE)) << "the map books it";

    // The hand-in of a role that the map does not show changes no count.
    const int store = allianceStoreCount();
    const int alliance = g_allianceTaskInfo.curItemCount;
    const std::size_t tipsBefore = tips.size();
    server.push(Packet_s2c_AlliSubmitNtf{.characID = 987654321, .sceneItemCount = store + 500});
    settle();
    EXPECT_EQ(allianceStoreCount(), store);
    EXPECT_EQ(g_allianceTaskInfo.curItemCount, alliance);
    EXPECT_EQ(tips.size(), tipsBefore);
}

// A latecomer of another alliance comes onto the player's base and strikes at him where he stands, and falls; the
// base is robbed empty, which the player hears, and filled again; players beyond the screen take from it, and the map
// shows the count it hears.
TEST_BOTH_EDITIONS(AllianceMapJourney, ARaiderFallsAndTheRobbedStoreIsFilledAgain) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    allowMissing("NPCModel/");
    server.state<sandbox::AllianceWorld>().store(OWN_BASE) = 10;
    Owner heard;
    std::optional<Packet_S2C_AlliMapRoleLoginNtf> arrived;
    std::optional<Packet_s2c_AllPkPlayerTarget> struck;
    std::optional<Packet_s2c_AlliSceneItemCountNtf> counted;
    bool refilled = false;
    s2c_dispatch_all.listen<Packet_S2C_AlliMapRoleLoginNtf>(
        heard, [&](const Packet_S2C_AlliMapRoleLoginNtf& notice) { arrived = notice; });
    s2c_dispatch_all.listen<Packet_s2c_AllPkPlayerTarget>(
        heard, [&](const Packet_s2c_AllPkPlayerTarget& notice) { struck = notice; });
    s2c_dispatch_all.listen<Packet_s2c_AlliSceneItemCountNtf>(
        heard, [&](const Packet_s2c_AlliSceneItemCountNtf& notice) { counted = notice; });
    s2c_dispatch_all.listen<Packet_s2c_AlliRefreshNtf>(
        heard, [&](const Packet_s2c_AlliRefreshNtf& notice) { refilled = refilled || notice.alliID == OWN_BASE; });
    int mostCarried = 0;
    s2c_dispatch_all.listen<Packet_s2c_AlliRobNtf>(heard, [&](const Packet_s2c_AlliRobNtf& notice) {
        mostCarried = std::max<int>(mostCarried, notice.curRobCount);
    });
    const int wins = g_allianceTaskInfo.count2;
    ASSERT_GE(wins, 0);
    enterOwnBaseFromTheWorldMap();
    EXPECT_EQ(allianceStoreCount(), 10);
    const Point stands = own().position();

    waitUntil([&] { return arrived.has_value(); });
    settle();
    const std::int64_t raiderId = arrived->role.charac_id;
    ASSERT_TRUE(map().findAvatar(raiderId));
    EXPECT_NE(map().findAvatar(raiderId)->info.alliID, g_leadHero.alliance_id);
    EXPECT_TRUE(shows(containing(arrived->role.name).in(Target(*map().findAvatar(raiderId)))));

    waitUntil([&] { return struck.has_value(); });
    settle();
    EXPECT_EQ(map().findAvatar(raiderId)->info.state, AvatarState::Dead);
    EXPECT_DOUBLE_EQ(own().info.hpPercent, 85);
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    EXPECT_EQ(g_allianceTaskInfo.count2, wins + 1) << "a fight won counts for the enemies task";
    advance(1);
    EXPECT_NEAR(own().position().x, stands.x, 1) << "the player stays where he stood";
    EXPECT_NEAR(own().position().y, stands.y, 1);
    screenshot("alliances/raided");
    // The fallen raider is not to be fought while he lies there.
    server.forgetReceived();
    tap(*map().findAvatar(raiderId));
    waitUntil([this] { return server.count<Packet_c2s_AlliPkPlayer>() == 1; }, 10);
    settle();
    EXPECT_FALSE(tipped("battle.label.fightFailed"));
    EXPECT_EQ(own().info.state, AvatarState::Alive);

    // The intruder takes the last ten.
    const std::string emptied =
        joinWords({g_leagueConfig->scene.find(OWN_BASE)->name, commonText("alliance.tip.noMaterial")});
    waitUntil([&] { return tipped(emptied); });
    EXPECT_EQ(allianceStoreCount(), 0);
    waitUntil([&] { return refilled; }, 40);
    settle();
    EXPECT_EQ(allianceStoreCount(), g_leagueConfig->scene.find(OWN_BASE)->materials_value);
    EXPECT_EQ(allianceStoreCount(), server.state<sandbox::AllianceWorld>().store(OWN_BASE));

    counted.reset();
    waitUntil([&] { return counted.has_value() && counted->alliID == OWN_BASE; }, 40);
    settle();
    EXPECT_EQ(allianceStoreCount(), counted->itemCount);
    EXPECT_EQ(allianceStoreCount(), server.state<sandbox::AllianceWorld>().store(OWN_BASE));

    // However long the intruder robs, he carries no more than a player may.
    advance(130);
    EXPECT_GT(mostCarried, 0);
    EXPECT_LE(mostCarried, ALLIANCE_CARRY_LIMIT);
    EXPECT_LE(map().carried(ROBBER), ALLIANCE_CARRY_LIMIT);
}

// The latecomer holds his own against the player's attack: both keep the same life, which the defender wins, so the
// player falls, loses his load, and is sent home; the loss counts for no task.
TEST_BOTH_EDITIONS(AllianceMapJourney, AnEvenFightIsTheDefendersAndSendsTheAttackerHome) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    Owner heard;
    std::optional<Packet_S2C_AlliMapRoleLoginNtf> arrived;
    std::optional<AlliPkPlayerNotice> fought;
    s2c_dispatch_all.listen<Packet_S2C_AlliMapRoleLoginNtf>(
        heard, [&](const Packet_S2C_AlliMapRoleLoginNtf& notice) { arrived = notice; });
    s2c_dispatch_all.listen<Packet_s2c_AllPkPlayerNtf>(
        heard, [&](const Packet_s2c_AllPkPlayerNtf& notice) { fought = notice.fight; });
    const int wins = g_allianceTaskInfo.count2;
    enterOwnBaseFromTheWorldMap();
    waitUntil([&] { return arrived.has_value(); });
    settle();
    const std::int64_t comerId = arrived->role.charac_id;
    const int entries = server.count<Packet_c2s_AlliEnter>();

    tap(*map().findAvatar(comerId));
    waitUntil([&] { return fought.has_value() && fought->atkRoleID == g_leadHero.roleid; }, 20);
    EXPECT_EQ(fought->atkLife, fought->defLife);
    EXPECT_TRUE(tipped("battle.label.fightFailed"));
    EXPECT_FALSE(tipped("battle.label.fightSuccessed"));
    EXPECT_EQ(own().info.state, AvatarState::Dead);
    EXPECT_EQ(own().info.fh_cd, 13);
    EXPECT_EQ(map().carried(g_leadHero.roleid), 0);
    EXPECT_EQ(g_allianceTaskInfo.count2, wins);
    waitUntil([&] { return server.count<Packet_c2s_AlliEnter>() == entries + 1; }, 5);
    EXPECT_EQ(server.last<Packet_c2s_AlliEnter>().enterType, AlliEnterWay::SentHomeAfterDefeat);
    waitForMap(OWN_BASE);
}

// The player walks up to a robber of another alliance and beats him: the fight leaves him standing where he struck,
// which is where the server last heard that he walked.
TEST_BOTH_EDITIONS(AllianceMapJourney, AFightWonLeavesThePlayerWhereHeStruck) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    Owner heard;
    std::optional<Point> struckFrom;
    s2c_dispatch_all.listen<Packet_s2c_AllPkPlayerNtf>(heard, [&](const Packet_s2c_AllPkPlayerNtf& notice) {
        if (notice.fight.atkRoleID == g_leadHero.roleid && !struckFrom) struckFrom = own().position();
    });
    enterOwnBaseFromTheWorldMap();
    const Point arrival = own().position();
    bringIntoView(*map().findAvatar(ROBBER));
    tap(*map().findAvatar(ROBBER));
    waitUntil([&] { return struckFrom.has_value(); }, 20);
    advance(0.1);
    // The winner's figure keeps its attack pause, which the map's second counts down.
    EXPECT_GT(own().info.attac_cd, 0);
    advance(1.4);
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    ASSERT_GT((*struckFrom - arrival).length(), 40) << "the robber stands away from where the player came";
    EXPECT_LT((own().position() - *struckFrom).length(), 2) << "the player does not jump back to where he came";
    advance(2);
    EXPECT_EQ(own().info.attac_cd, 0);
}

// A role that logged out on a base starts there, without asking to enter.
TEST_BOTH_EDITIONS(AllianceMapJourney, ARoleSavedOnABaseStartsThere) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().map_id = ALLIANCE_ID_START + 3;
    enterGame();
    allowMissing("NPCModel/");
    waitForMap(3);
    EXPECT_EQ(server.count<Packet_c2s_AlliEnter>(), 0);
    EXPECT_FALSE(map().isOwnBase());
    EXPECT_EQ(sceneNameColor(), (Color{255, 0, 0})) << "another alliance's base";
    // Another alliance's envoy has nothing to say.
    tap(*map().envoy());
    waitUntilStill();
    advance(0.5);
    EXPECT_FALSE(shows(a<AllianceTaskLayer>()));
}

// Leaving the alliance from its base opens the world map and walks back to the city the player came from.
TEST_F(AllianceMapJourney, LeavingTheAllianceOnItsBaseWalksBackToTheCityLeft) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().map_id = ALLIANCE_ID_START + OWN_BASE;
    record().alliance_id = OWN_BASE;
    record().iGangId = 0;
    const int cameFrom = record().back_scene_id;
    ASSERT_NE(cameFrom, 0);
    enterGame();
    allowMissing("NPCModel/");
    waitForMap(OWN_BASE);
    bringIntoView(*map().envoy());
    tap(*map().envoy());
    waitFor<AllianceTaskLayer>(20);
    waitWhileBusy();
    tap("gang.label.quite");
    tap("common.text.yes");
    waitFor<WorldMapLayer>(20);
    EXPECT_EQ(g_leadHero.alliance_id, 0);
    EXPECT_FALSE(g_autoFindWayInfo.isAutoFindTask);
    EXPECT_TRUE(g_autoFindWayInfo.isAutoFindCity);
    EXPECT_EQ(g_autoFindWayInfo.desCityID, cameFrom);
}

// The figures lie or stand as the server lists them, the player's taps keep inside the map's bounds, and while his
// own figure revives a tap only tells him so.
TEST_F(AllianceMapJourney, FiguresFollowTheListsAndTapsKeepToTheBounds) {
    constexpr std::int64_t STRANGER = 6'000'000'000;
    server.playerKind = sandbox::RoleKind::Veteran;
    record().map_id = ALLIANCE_ID_START + 3;
    enterGame();
    allowMissing("NPCModel/");
    waitForMap(3);
    const MapGeometry& geometry = map().geometry;
    const auto role = [](std::int64_t id, int revival) {
        MapRoleInfo info{.charac_id = id, .hero_id = g_leadHero.hero_id, .role_hp = 30, .fh_cd = revival};
        info.name = fmt::format("P{}", id % 10);
        return info;
    };

    // One listed while he revives lies with an empty bar; one listed with no destination's x stands, whatever its y.
    Packet_S2C_AlliMapRolePositions listed;
    listed.pkOtherPlayers.push_back({.walk = {.role = role(STRANGER, 9), .src_x = 1000, .src_y = 600}});
    listed.pkOtherPlayers.push_back(
        {.walk = {.role = role(STRANGER + 1, 0), .src_x = 1100, .src_y = 600, .dst_x = 0, .dst_y = 500}});
    push(listed);
    // One who comes onto the map while his revival still counts comes up, with a full bar.
    push(Packet_S2C_AlliMapRoleLoginNtf{.role = role(STRANGER + 2, 9), .x = 1200, .y = 600});
    settle();
    const MapAvatar* fallen = map().findAvatar(STRANGER);
    const MapAvatar* still = map().findAvatar(STRANGER + 1);
    const MapAvatar* comer = map().findAvatar(STRANGER + 2);
    ASSERT_TRUE(fallen && still && comer);
    EXPECT_EQ(fallen->info.state, AvatarState::Dead);
    EXPECT_DOUBLE_EQ(fallen->info.hpPercent, 0);
    EXPECT_EQ(fallen->hpBar().position().y, MapAvatar::FALLEN_BAR) << "his bar lies by his feet";
    EXPECT_NE(comer->hpBar().position().y, MapAvatar::FALLEN_BAR) << "his bar stands over his head";
    advance(1);
    EXPECT_FALSE(still->isWalking());
    EXPECT_EQ(still->position(), geometry.pointToMobile({1100, 600}));
    EXPECT_EQ(comer->info.state, AvatarState::Alive);
    EXPECT_DOUBLE_EQ(comer->info.hpPercent, 100);

    // A tap above the walkable ground walks to its upper edge, and the server is told of that point.
    const AllianceSceneConfig& scene = *g_leagueConfig->scene.find(3);
    server.forgetReceived();
    tapAt(bareGround());
    ASSERT_EQ(server.count<Packet_C2S_MapRoleMove>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_MapRoleMove>().y, scene.walkBounds.top);
    waitUntilStill();
    EXPECT_NEAR(geometry.pointToWeb(own().position()).y, scene.walkBounds.top, 1);

    // While the own figure revives, a tap tells him so and moves nothing.
    Packet_S2C_AlliMapRolePositions reviving;
    MapRoleInfo self = role(g_leadHero.roleid, 5);
    self.name = g_leadHero.rolename;
    reviving.pkOtherPlayers.push_back({.walk = {.role = self, .src_x = 1000, .src_y = 600}});
    push(reviving);
    settle();
    server.forgetReceived();
    tapAt(bareGround());
    EXPECT_TRUE(tipped("battle.tip.hroRestore"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), 0);
    EXPECT_FALSE(own().isWalking());

    // Coming onto the map while his revival still counts, he comes up with a full bar, and a tap still only tells him
    // so until it has run out.
    push(Packet_S2C_AlliMapRoleLoginNtf{.role = self, .x = 1000, .y = 600});
    settle();
    EXPECT_EQ(own().info.state, AvatarState::Alive);
    EXPECT_DOUBLE_EQ(own().info.hpPercent, 100);
    EXPECT_EQ(own().info.fh_cd, 5);
    tapAt(bareGround());
    EXPECT_TRUE(tipped("battle.tip.hroRestore"));
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), 0);
    EXPECT_FALSE(own().isWalking());
}

// A drag tells the server of a walk where it starts and at every tenth move, the figure following, and of a stop when
// the finger lifts; a drag too short to be followed tells only where it ended, and the figure walks no further than
// where it started.
TEST_F(AllianceMapJourney, ADragIsFollowedEveryTenthMoveAndAShortOneOnlyTellsItsEnd) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().map_id = ALLIANCE_ID_START + 3;
    enterGame();
    allowMissing("NPCModel/");
    waitForMap(3);
    const MapGeometry& geometry = map().geometry;
    const auto dragBy = [this](Point from, Point by, int moves) {
        director().touchDown(from);
        for (int move = 1; move <= moves; ++move) {
            advance(Director::FRAME_SECONDS);
            director().touchMove(from + by * move / moves);
        }
    };

    const Point from = bareGround();
    server.forgetReceived();
    dragBy(from, {60, 0}, 25);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMove>(), 3) << "the start, the tenth and the twentieth move";
    const int stops = server.count<Packet_C2S_MapRoleMoveStop>();
    director().touchUp(from + Point{60, 0});
    advance(Director::FRAME_SECONDS);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMoveStop>(), stops + 1);
    settle();
    waitUntilStill();

    const Point start = bareGround();
    server.forgetReceived();
    dragBy(start, {-60, 0}, 3);
    director().touchUp(start + Point{-60, 0});
    settle();
    const auto moves = server.received<Packet_C2S_MapRoleMove>();
    ASSERT_EQ(moves.size(), 2U) << "the start and the end";
    EXPECT_LT(moves[1].x, moves[0].x - 20) << "the end lies left of the start";
    waitUntilStill();
    const Point stoodAt = geometry.pointToWeb(own().position());
    EXPECT_NEAR(stoodAt.x, moves[0].x, 1) << "the figure stops where the drag began";
    EXPECT_NEAR(stoodAt.y, moves[0].y, 1);
}

// On another alliance's base the first guard beats the player, who is sent back to his own base.
TEST_BOTH_EDITIONS(AllianceMapJourney, ALostGuardFightSendsThePlayerHome) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    enterOwnBaseFromTheWorldMap();
    // A transfer point far off is walked to first; one within reach transfers at once, with no stop to tell.
    bringIntoView(*map().transferPoint(BORDER));
    // The server is slow to answer: the transfer is asked for again once the wait is over, and both are answered.
    const int entries = server.count<Packet_c2s_AlliEnter>();
    server.holdReplies();
    tap(*map().transferPoint(BORDER));
    waitUntil([&] { return server.count<Packet_c2s_AlliEnter>() == entries + 1; }, 30);
    advance(REPLY_TIMEOUT + 1);
    ASSERT_FALSE(own().isWalking());
    const int stops = server.count<Packet_C2S_MapRoleMoveStop>();
    tap(*map().transferPoint(BORDER));
    EXPECT_EQ(server.count<Packet_c2s_AlliEnter>(), entries + 2);
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMoveStop>(), stops);
    EXPECT_FALSE(own().isWalking());
    server.releaseReplies();
    waitForMap(BORDER);
    transfer(ENEMY_BASE);
    EXPECT_EQ(map().guardState(1), AllianceLayer::GuardState::Idle);
    tap(a<TickBox>().in(a<AllianceOptions>()).nth(2));
    ASSERT_TRUE(g_isShowFightReport);

    bringIntoView(*map().findGuard(1));
    tap(*map().findGuard(1));
    waitUntil([this] { return server.count<Packet_c2s_AlliPkNpc>() == 1; });
    EXPECT_EQ(server.last<Packet_c2s_AlliPkNpc>().guardID, 1);
    EXPECT_EQ(map().guardState(1), AllianceLayer::GuardState::Engaged);
    advance(0.3);
    screenshot("alliances/guard");
    waitFor<BattleViewer>();
    waitForMap(OWN_BASE);
    EXPECT_EQ(server.last<Packet_c2s_AlliEnter>().enterType, AlliEnterWay::SentHomeAfterDefeat);
}

// A guard the player beats falls and lies hidden, its bar full and in its idle pose, until the server brings it back.
TEST_BOTH_EDITIONS(AllianceMapJourney, ABeatenGuardLiesHiddenWholeUntilItIsBack) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    enterOwnBaseFromTheWorldMap();
    transfer(BORDER);
    transfer(ENEMY_BASE);
    const int wins = g_allianceTaskInfo.count2;
    ASSERT_GE(wins, 0);
    push(Packet_s2c_AlliPkNpcNtf{
        .pkResult = AlliFightOutcome::Won, .roleID = g_leadHero.roleid, .guardID = 2, .playerLife = 64, .npcLife = 0});
    EXPECT_EQ(map().guardState(2), AllianceLayer::GuardState::Down);
    EXPECT_EQ(own().info.attac_cd, 2);
    EXPECT_EQ(own().info.hr_cd, 10);
    EXPECT_EQ(g_allianceTaskInfo.count2, wins + 1);
    advance(3);
    const WalkingNpcFigure& guard = *map().findGuard(2);
    EXPECT_FALSE(guard.isVisible());
    EXPECT_DOUBLE_EQ(guard.lifeShown(), 1);
    EXPECT_THAT(guard.pose(), testing::HasSubstr("_dj"));

    push(Packet_s2c_AlliNpcRefreshNtf{2});
    EXPECT_EQ(map().guardState(2), AllianceLayer::GuardState::Idle);
    EXPECT_TRUE(map().findGuard(2)->isVisible());
}

// The seal event starts while the player stands in the border land: he is taken home, follows the pointer back,
// seals the statue, and reads the outcome when the event ends.
TEST_BOTH_EDITIONS(AllianceMapJourney, SealsTheLeadersStatueDuringTheSealEvent) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    enterOwnBaseFromTheWorldMap();
    EXPECT_FALSE(map().sealPointer());
    transfer(BORDER);
    // The leader's statue is his figure at its large size, towering over the spot that takes the taps, and his crown
    // rides above its head.
    const Button& statue = *map().statue();
    const auto part = [&statue](const std::string& picture) -> Rect {
        for (const Node* child : statue.children()) {
            if (child->picturePath() == picture) return child->bounds();
        }
        ADD_FAILURE() << "the statue lacks " << picture;
        return {};
    };
    const int leader = g_alliLeaderInfo.hero_id != 0 ? g_alliLeaderInfo.hero_id : 100000;
    waitUntil([&] { return part(fmt::format("Body/{}_big.png", leader)).height > 0; });
    const Rect body = part(fmt::format("Body/{}_big.png", leader));
    EXPECT_GT(body.height, statue.size().height * 1.5);
    EXPECT_NEAR(body.center().x, statue.size().width / 2, 0.5);
    EXPECT_NEAR(body.y, 0, 0.5) << "it stands on the spot";
    EXPECT_GE(part("Effect/1320193").y, body.top() - 1) << "the crown rides above the head";
    screenshot("alliances/statue");
    tap(*map().statue());
    EXPECT_TRUE(shows("LEAGUE_99")) << "no event runs";
    {
        const auto* statueTip = dynamic_cast<const TipLayer*>(Target(a<TipLayer>()).find());
        ASSERT_NE(statueTip, nullptr);
        const Label* line = nullptr;
        for (const Node* part : statueTip->children())
            for (const Node* piece : part->children())
                if (!line) line = dynamic_cast<const Label*>(piece);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->layout().lines.size(), 1u) << "the statue's tip is a single line";
        EXPECT_EQ(line->layout().fontSize, 10);
        screenshot("alliances/statueTip");
    }
    const auto marked = [](std::int64_t roleID) {
        const MapAvatar* figure = map().findAvatar(roleID);
        return figure && std::ranges::any_of(figure->children(), [](const Node* child) {
                   return child->picturePath() == "Effect/1320195";
               });
    };
    const auto rivalMarked = [&marked] { return marked(BORDER_RIVAL); };
    // Out of seal mode the map marks nobody as sealing, whatever it hears.
    waitUntil([] { return map().findAvatar(BORDER_RIVAL) != nullptr; });
    server.push(Packet_s2c_AlliUpdateSealInfo{.charac_id = BORDER_RIVAL, .state = AlliSealStep::Begins});
    server.push(Packet_s2c_AlliUpdateSealInfo{.charac_id = g_leadHero.roleid, .state = AlliSealStep::Begins});
    settle();
    EXPECT_FALSE(rivalMarked());
    EXPECT_FALSE(map().sealBar());

    sandbox::startSealEvent(server);
    settle();
    EXPECT_EQ(g_alliSeal_state, ALLIANCE_SEAL_RUNNING);
    EXPECT_TRUE(tipped("LEAGUE_SEAL_OPEN"));
    waitForMap(OWN_BASE);
    ASSERT_TRUE(map().sealPointer());
    advance(1);
    screenshot("alliances/sealPointer");

    Owner rivalHeard;
    std::optional<AlliSealStep> rivalStep;
    s2c_dispatch_all.listen<Packet_s2c_AlliUpdateSealInfo>(rivalHeard,
                                                           [&](const Packet_s2c_AlliUpdateSealInfo& progress) {
                                                               if (progress.charac_id == BORDER_RIVAL)
                                                                   rivalStep = progress.state;
                                                           });
    tap(*map().sealPointer());
    waitForMap(BORDER);
    ASSERT_TRUE(map().isAlliSeal);
    EXPECT_EQ(server.count<Packet_c2s_alliQueryInfo>(), 1);
    // The options slide in with their four switches, and no clock: none counts down on the border land now.
    tap(picture("UI/ui_4_293.png"));
    advance(0.4);
    EXPECT_TRUE(shows("LEAGUE_80"));
    EXPECT_FALSE(shows("battle.label.fightCD"));
    tap(picture("UI/ui_4_293.png"));
    advance(0.4);
    // A rival seals the statue for a while: a mark rides over him while he does.
    waitUntil([&] { return rivalStep == AlliSealStep::Begins; });
    settle();
    EXPECT_TRUE(rivalMarked());
    EXPECT_FALSE(map().sealBar()) << "the player's own bar is his alone";
    EXPECT_FALSE(map().pile(1)) << "no piles while the seal event runs";
    // The map's objects are built once, from its scene reply: later news of its store adds none.
    const std::size_t transferPoints = picture("Effect/1320048").all().size();
    EXPECT_EQ(transferPoints, g_leagueConfig->scene.at(BORDER).entries.size());
    server.push(Packet_s2c_AlliSceneItemCountNtf{.alliID = BORDER, .itemCount = 900});
    settle();
    EXPECT_EQ(picture("Effect/1320048").all().size(), transferPoints);
    const AlliSealPanels& panels = *map().sealPanels();
    advance(1.1);
    EXPECT_NE(panels.timeLeft(), "00:00:00");
    EXPECT_EQ(panels.roleLines().size(), 3u) << "collapsed";
    // His own line reads on the board's backing, below the ranked rows, and not over the figures' names on the map.
    const Rect backing = panels.roleBoardBacking().screenBounds();
    for (const Node* text : panels.ownRoleLine().children()) {
        const Rect box = text->screenBounds();
        if (box.empty()) continue;
        EXPECT_GE(box.x, backing.x);
        EXPECT_LE(box.right(), backing.right());
        EXPECT_GE(box.y, backing.y) << "the own line lies on the backing";
        EXPECT_LE(box.top(), backing.top() - ROLE_ROW_HEIGHT * 3) << "below the three ranked rows";
    }
    // The options wait pushed off the left edge, as they should; nothing else on the panels may be out of place.
    for (const std::string& fault : allLayoutFaults(panels)) {
        if (!fault.ends_with("in AlliSealPanels > AllianceOptions lies outside the window")) ADD_FAILURE() << fault;
    }
    // Collapsed, the board keeps three rows' height while fewer roles are ranked.
    const std::vector<AlliSealRoleRank> rankedBefore = g_alliSealBoard.roles;
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealRoleRankUpdate{{{.role_id = 1, .score = 5, .rank = 1}}});
    EXPECT_EQ(panels.roleLines().size(), 1u);
    EXPECT_EQ(panels.roleBoardBacking().size().height, ROLE_ROW_HEIGHT * 4);
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealRoleRankUpdate{rankedBefore});

    Owner heard;
    bool resisted = false, gangScored = false;
    s2c_dispatch_all.listen<Packet_s2c_AlliSealResistCountUpdate>(
        heard, [&](const Packet_s2c_AlliSealResistCountUpdate& update) {
            resisted = resisted || update.charac_id == g_leadHero.roleid;
        });
    int gangScoreShown = 0;
    s2c_dispatch_all.listen<Packet_s2c_AlliSealGangSealBroadcast>(heard,
                                                                  [&](const Packet_s2c_AlliSealGangSealBroadcast&) {
                                                                      gangScored = true;
                                                                      gangScoreShown = g_alliSealBoard.gangScore;
                                                                  });
    tap(*map().statue());
    waitUntil([] { return map().sealBar() != nullptr; }, 30);
    EXPECT_EQ(server.count<Packet_c2s_alliStartSeal>(), 1);
    EXPECT_FALSE(map().sealBar()->isReady());
    advance(6);
    EXPECT_TRUE(map().sealBar()->isReady());
    EXPECT_EQ(map().sealBar()->pointsLine().text(), "310/600");
    EXPECT_TRUE(marked(g_leadHero.roleid)) << "his own figure bears the mark while his panel is open";
    screenshot("alliances/sealing");
    // The statue's resistance and the gang's seal score are heard and change nothing shown.
    waitUntil([&] { return resisted && gangScored; });
    EXPECT_EQ(map().sealBar()->pointsLine().text(), "310/600");
    EXPECT_EQ(g_alliSealBoard.gangScore, 310) << "as the gang's own line tells it";
    // A fight between roles that the map does not show is not in sight: his sealing goes on.
    constexpr std::int64_t STRANGER = 6'000'000'000;
    push(Packet_s2c_AllPkPlayerNtf{{.atkRoleID = STRANGER, .defRoleID = STRANGER + 1, .atkLife = 60}});
    settle();
    ASSERT_TRUE(map().sealBar());
    EXPECT_EQ(server.count<Packet_c2s_alliEndSeal>(), 0);
    // A tap on the statue that he seals leaves him at it; a touch anywhere else ends it.
    tap(*map().statue());
    EXPECT_EQ(server.count<Packet_c2s_alliEndSeal>(), 0);
    EXPECT_EQ(server.count<Packet_c2s_alliStartSeal>(), 1);
    ASSERT_TRUE(map().sealBar());
    EXPECT_TRUE(map().sealBar()->isReady());

    tapAt(bareGround());
    EXPECT_EQ(server.count<Packet_c2s_alliEndSeal>(), 1);
    EXPECT_FALSE(map().sealBar());
    EXPECT_FALSE(marked(g_leadHero.roleid));
    waitUntil([&] { return rivalStep == AlliSealStep::Stopped; });
    settle();
    EXPECT_FALSE(rivalMarked());

    // A second sealing takes him past one with fewer points: the ranks follow the scores, his own line's too.
    tap(*map().statue());
    waitUntil([] { return map().sealBar() != nullptr; }, 30);
    waitUntil([] { return g_alliSealBoard.ownScore == 190; }, 30);
    settle();
    EXPECT_EQ(g_alliSealBoard.ownRank, 2);
    EXPECT_TRUE(std::ranges::is_sorted(g_alliSealBoard.roles, std::greater{}, &AlliSealRoleRank::score));
    EXPECT_TRUE(std::ranges::is_sorted(g_alliSealBoard.gangs, std::greater{}, &AlliSealGangRank::score));
    // One between two others in sight ends it, though he takes no part.
    for (const std::int64_t comer : {STRANGER, STRANGER + 1}) {
        push(Packet_S2C_AlliMapRoleLoginNtf{
            .role = {.charac_id = comer, .hero_id = g_leadHero.hero_id, .role_hp = 100}, .x = 200, .y = 200});
    }
    settle();
    ASSERT_TRUE(map().findAvatar(STRANGER) && map().findAvatar(STRANGER + 1));
    ASSERT_TRUE(map().sealBar());
    push(Packet_s2c_AllPkPlayerNtf{{.atkRoleID = STRANGER, .defRoleID = STRANGER + 1, .atkLife = 60}});
    settle();
    EXPECT_FALSE(map().sealBar());
    EXPECT_EQ(server.count<Packet_c2s_alliEndSeal>(), 2);

    jump(1800);
    advance(1);
    EXPECT_EQ(g_alliSeal_state, 0);
    waitFor<AlliSealResultPanel>();
    EXPECT_TRUE(shows(containing(commonText("LEAGUE_82") + "2")));
    // The whole amount, on a line of the list that begins with a capital.
    EXPECT_TRUE(shows(capitalized(joinWords({commonText("general.tip.money"), "  ", "250000"}))));
    screenshot("alliances/sealResult");
    // The tips of what the event paid, raised as the panel opens, cover none of its lines.
    std::vector<const Label*> lines;
    const std::function<void(const Node&)> gather = [&](const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) lines.push_back(label);
        for (const Node* child : node.children()) gather(*child);
    };
    gather(*findOpen<AlliSealResultPanel>());
    ASSERT_FALSE(InkTipLayer::sharedTip().children().empty());
    for (const Node* tip : InkTipLayer::sharedTip().children()) {
        for (const Label* line : lines) {
            EXPECT_FALSE(tip->screenBounds().intersects(line->screenBounds())) << line->text();
        }
    }
    // The winning alliance's flag stands at half its size.
    const Node* flag = nullptr;
    for (const char* each : {"UI/ui_4_165_1.png", "UI/ui_4_165_2.png", "UI/ui_4_165_3.png"})
        if (!flag) flag = picture(each).in(a<AlliSealResultPanel>()).find();
    ASSERT_NE(flag, nullptr);
    EXPECT_DOUBLE_EQ(flag->scaleX(), 0.5);
    tap("common.label.ok");
    waitFor<WorldMapLayer>();
    EXPECT_FALSE(findOpen<AlliSealResultPanel>());
}

// A player of an alliance who has no gang seals for himself: the panel's title says so, and its bar counts his own
// points once the first of them has come.
TEST_BOTH_EDITIONS(AllianceMapJourney, OneWithoutAGangSealsForHimself) {
    server.veteranInGang = false;
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    ASSERT_EQ(g_leadHero.iGangId, 0);
    ASSERT_NO_FATAL_FAILURE(followTheSealEventToTheBorderLand());
    ASSERT_TRUE(map().isAlliSeal);
    tap(*map().statue());
    waitUntil([] { return map().sealBar() != nullptr; }, 30);
    EXPECT_TRUE(shows(text("LEAGUE_92").in(Target(*map().sealBar()))));
    EXPECT_FALSE(shows(text("LEAGUE_76")));
    EXPECT_EQ(map().sealBar()->pointsLine().text(), "0/600");
    waitUntil([] { return map().sealBar() && map().sealBar()->pointsLine().text() == "10/600"; }, 30);
    EXPECT_TRUE(shows(text(commonText("LEAGUE_77", 10)).in(Target(*map().sealBar()))));
    screenshot("alliances/sealingAlone");
}

// The veteran's day brings the seal event by itself a few minutes after his login: he finds the pointer in his base
// and follows it to the statue on the border land.
TEST_F(AllianceMapJourney, TheSealEventStartsAFewMinutesIntoTheVeteransDay) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    EXPECT_NE(g_alliSeal_state, ALLIANCE_SEAL_RUNNING);
    jump(2 * 60);
    advance(1);
    EXPECT_EQ(g_alliSeal_state, ALLIANCE_SEAL_RUNNING);
    enterOwnBaseFromTheWorldMap();
    ASSERT_TRUE(map().sealPointer());
    tap(*map().sealPointer());
    waitForMap(BORDER);
    EXPECT_TRUE(map().isAlliSeal);
    screenshot("alliances/seal-of-the-day");
}

// The seal entry of the daily events takes the way to the own base from where the player stands: out of the city on
// foot first, then over the world map into the base.
TEST_BOTH_EDITIONS(AllianceMapJourney, TheSealEntryWalksOutOfTheCityToTheOwnBase) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    sandbox::startSealEvent(server);
    settle();
    ASSERT_EQ(g_alliSeal_state, ALLIANCE_SEAL_RUNNING);
    ASSERT_TRUE(findOpen<SceneLayer>());
    goTo(Destination::AllianceSeal);
    settle();
    EXPECT_FALSE(findOpen<WorldMapLayer>()) << "the figure walks to the city's way out first";
    EXPECT_EQ(g_autoFindWayInfo.desCityID, ALLIANCE_ID_START + g_leadHero.alliance_id);
    waitFor<WorldMapLayer>(60);
    waitForMap(g_leadHero.alliance_id);
    EXPECT_TRUE(map().sealPointer());
}

// One who stays in the city through the seal event hears its winner all the same, and the event ends for him too: the
// red dot goes out and the statue's new leader is asked for.
TEST_BOTH_EDITIONS(AllianceMapJourney, OneWhoStayedInTheCityHearsTheSealEventsWinner) {
    enterGameAsVeteran();
    sandbox::startSealEvent(server);
    settle();
    ASSERT_EQ(g_alliSeal_state, ALLIANCE_SEAL_RUNNING);
    ASSERT_TRUE(isButtonMarked(BTN_ALLISEAL));
    server.forgetReceived();
    jump(1800);
    waitUntil([] { return g_alliSeal_state == 0; });
    settle();
    EXPECT_FALSE(isButtonMarked(BTN_ALLISEAL));
    EXPECT_EQ(server.count<Packet_c2s_alliSealQueryLeader>(), 1);
    const sandbox::SandboxGang& winners = *sandbox::foundingGang(sandbox::SECOND_ALLIANCE_GANG_ID);
    EXPECT_EQ(g_alliLeaderInfo.alli_id, winners.alliance);
    const std::string gang = winners.name.in(edition);
    // The line names the gang and the winner, who leads now.
    const std::string winner = g_alliLeaderInfo.info.name;
    ASSERT_FALSE(winner.empty());
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [&](const ChatMessage& line) {
        return line.channel_id == ChatChannel::CC_ALL_SERVER && line.message.find(gang) != std::string::npos &&
               line.message.find(winner) != std::string::npos;
    }));
    EXPECT_FALSE(findOpen<AlliSealResultPanel>()) << "he took no part";
    EXPECT_TRUE(findOpen<SceneLayer>());
}

// One who sealed the statue and went home before the end reads the outcome on his own base all the same.
TEST_BOTH_EDITIONS(AllianceMapJourney, ASealerWhoWentHomeReadsTheOutcomeOnHisBase) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    ASSERT_NO_FATAL_FAILURE(followTheSealEventToTheBorderLand());
    tap(*map().statue());
    waitUntil([] { return map().sealBar() != nullptr; }, 30);
    tapAt(bareGround());
    ASSERT_FALSE(map().sealBar());
    // Home through the transfer point's own request: the border land's rovers may fell the player on a walk there.
    AllianceLayer::loadAlliance(AlliEnterWay::ThroughTransfer, OWN_BASE);
    waitForMap(OWN_BASE);
    ASSERT_FALSE(map().isAlliSeal);

    jump(1800);
    advance(1);
    EXPECT_EQ(g_alliSeal_state, 0);
    waitFor<AlliSealResultPanel>();
    EXPECT_TRUE(shows(containing(commonText("LEAGUE_82") + "3")));
    screenshot("alliances/sealResultAtHome");
    tap("common.label.ok");
    waitFor<WorldMapLayer>();
}

// One who came to the border land for the seal event and went home without sealing took part all the same: the
// server tells him the outcome, which he reads on his own base.
TEST_BOTH_EDITIONS(AllianceMapJourney, OneWhoCameWithoutSealingReadsTheOutcomeOnHisBase) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    ASSERT_NO_FATAL_FAILURE(followTheSealEventToTheBorderLand());
    ASSERT_TRUE(map().isAlliSeal);
    AllianceLayer::loadAlliance(AlliEnterWay::ThroughTransfer, OWN_BASE);
    waitForMap(OWN_BASE);
    EXPECT_EQ(server.count<Packet_c2s_alliStartSeal>(), 0);

    jump(1800);
    advance(1);
    EXPECT_EQ(g_alliSeal_state, 0);
    waitFor<AlliSealResultPanel>();
    EXPECT_TRUE(shows(containing(commonText("LEAGUE_82"))));
}

// As a new player plays it: he robs the border land's pile until his load is full, and one more try tells him to take
// it home; there he hands it all in, goes back to the city, and on coming again carries nothing and finds the
// alliance's task count where he left it.
// A pile whose store is empty refuses the robbery before the load or the day's points are looked at, and says whose
// store it is.
TEST_BOTH_EDITIONS(AllianceMapJourney, AnEmptyPileIsRefusedByTheNameOfItsMap) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    server.state<sandbox::AllianceWorld>().store(BORDER) = 0;
    g_allianceTaskInfo.leftCount = ALLIANCE_DAILY_POINTS;
    enterOwnBaseFromTheWorldMap();
    transfer(BORDER);
    ASSERT_EQ(allianceStoreCount(), 0);
    bringIntoView(*map().pile(1));
    tap(*map().pile(1));
    waitUntilStill();
    advance(1);
    EXPECT_TRUE(tipped(joinWords({g_leagueConfig->scene.find(BORDER)->name, commonText("alliance.tip.noMaterial")})));
    EXPECT_FALSE(tipped("alliance.tip.limitError"));
    EXPECT_EQ(server.count<Packet_c2s_AlliRobItem>(), 0);
}

// A touch beside the rob bar breaks the robbery off: the bar closes with its tip, no end is asked for and nothing is
// carried, and the touch goes on to the ground, where the figure walks.
TEST_BOTH_EDITIONS(AllianceMapJourney, ATouchBesideTheRobBarBreaksTheRobberyOff) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    enterOwnBaseFromTheWorldMap();
    transfer(BORDER);
    const int store = allianceStoreCount();
    bringIntoView(*map().pile(1));
    tap(*map().pile(1));
    waitUntil([] { return map().robBar() != nullptr; });
    advance(0.2);
    ASSERT_TRUE(map().robBar());
    const Rect bar = map().robBar()->screenBounds();
    Point beside = bareGround();
    if (bar.contains(beside)) beside.y = bar.y - 30;
    tapAt(beside);
    EXPECT_FALSE(map().robBar());
    EXPECT_TRUE(tipped("alliance.tip.cancelRob"));
    EXPECT_TRUE(own().isWalking()) << "the touch walks the figure";
    advance(3);
    settle();
    EXPECT_EQ(server.count<Packet_c2s_AlliRobEndItem>(), 0);
    EXPECT_EQ(map().carried(g_leadHero.roleid), 0);
    EXPECT_EQ(allianceStoreCount(), store);
}

TEST_BOTH_EDITIONS(AllianceMapJourney, RobsUntilTheLoadIsFullHandsItAllInAndComesBack) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    enterOwnBaseFromTheWorldMap();
    transfer(BORDER);
    const int store = allianceStoreCount();
    for (int load = 20; load <= ALLIANCE_CARRY_LIMIT; load += 20) {
        bringIntoView(*map().pile(1));
        tap(*map().pile(1));
        waitUntil([load] { return map().carried(g_leadHero.roleid) == load; }, 30);
        settle();
        EXPECT_TRUE(tipped(commonText("alliance.tip.endRob", "", 20))) << load;
        EXPECT_FALSE(map().robBar()) << load;
        advance(1);
    }
    EXPECT_EQ(allianceStoreCount(), store - ALLIANCE_CARRY_LIMIT) << "the pile's count falls by what he carries";
    const int robs = server.count<Packet_c2s_AlliRobItem>();
    tap(*map().pile(1));
    advance(1);
    EXPECT_TRUE(tipped("alliance.tip.robEnough"));
    EXPECT_EQ(server.count<Packet_c2s_AlliRobItem>(), robs) << "a full load asks nothing";
    screenshot("alliances/explore-full");

    const int material = g_allianceTaskInfo.count1;
    transfer(OWN_BASE);
    EXPECT_EQ(map().carried(g_leadHero.roleid), ALLIANCE_CARRY_LIMIT);
    const int stock = allianceStoreCount();
    bringIntoView(*map().pile(1));
    tap(*map().pile(1));
    waitUntil([this] { return server.count<Packet_c2s_AlliSubmitItem>() == 1; });
    settle();
    EXPECT_TRUE(tipped(commonText("alliance.tip.robSubmit", "", ALLIANCE_CARRY_LIMIT)));
    EXPECT_EQ(g_allianceTaskInfo.count1, material + ALLIANCE_CARRY_LIMIT);
    advance(1);
    EXPECT_EQ(allianceStoreCount(), stock + ALLIANCE_CARRY_LIMIT);
    EXPECT_FALSE(shows(text(commonText("alliance.resource.tip1", "", stock))))
        << "the pile's tip tells no count that has changed";
    screenshot("alliances/explore-handedIn");

    // Empty-handed, he leaves without being asked, and the world map walks him to the city.
    tap(picture("UI/008.png"));
    waitFor<SceneLayer>(30);
    enterOwnBaseFromTheWorldMap();
    EXPECT_EQ(map().carried(g_leadHero.roleid), 0);
    EXPECT_EQ(g_allianceTaskInfo.count1, material + ALLIANCE_CARRY_LIMIT);
    screenshot("alliances/explore-back");
}

// A tap on a player is refused with kill mode off, and against one of the player's own alliance; a tap on the
// player's own figure does nothing. None of them asks the server for a fight.
TEST_BOTH_EDITIONS(AllianceMapJourney, AnAttackIsRefusedWithoutKillModeAndOnTheOwnAlliance) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    enterOwnBaseFromTheWorldMap();
    bringIntoView(*map().findAvatar(ROBBER));
    g_isKillModeAlliance = false;
    tap(*map().findAvatar(ROBBER));
    waitUntilStill();
    EXPECT_TRUE(tipped("battle.tip.notAllowPVPTip3"));

    g_isKillModeAlliance = true;
    MapAvatar& robber = *map().findAvatar(ROBBER);
    robber.info.alliID = own().info.alliID;
    tap(robber);
    waitUntilStill();
    EXPECT_TRUE(tipped("battle.tip.notAllowPVPTip1"));

    // Away from the robber, whom a tap on the player's figure would hit too.
    tapAt(bareGround());
    waitUntilStill();
    ASSERT_GT((own().position() - robber.position()).length(), 40);
    tap(own());
    settle();
    EXPECT_FALSE(tipped("battle.tip.notAllowPVPTip1"));
    EXPECT_FALSE(tipped("battle.tip.notAllowPVPTip3"));
    EXPECT_EQ(server.count<Packet_c2s_AlliPkPlayer>(), 0);
}

}  // namespace
}  // namespace ink::test
