#include "game/formulas/openMaps.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_openscene.h"
#include "game/protocol/protocol_s2c.h"
#include "game/screens/bars/LevelUpCelebration.h"
#include "game/screens/bars/NoticeMarquee.h"
#include "game/screens/bars/SystemNTFLayer.h"
#include "game/screens/battle/BattleViewer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/friends/FriendNoticeButton.h"
#include "game/screens/gang/CallBossLayer.h"
#include "game/screens/instances/InstanceListLayer.h"
#include "game/screens/openmap/AutoFightNPCLayer.h"
#include "game/screens/openmap/BossBar.h"
#include "game/screens/openmap/HellionValueLayer.h"
#include "game/screens/openmap/MapNpc.h"
#include "game/screens/openmap/NextFloorSign.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/Constants.h"
#include "game/state/ItemStore.h"
#include "game/state/MapCrowd.h"
#include "game/state/MapSettings.h"
#include "game/state/OpenMapStore.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/state/UnreceivedRewards.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ItemInfoTip.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/TickBox.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "sandbox/Belongings.h"
#include "sandbox/Story.h"
#include "sandbox/Townsfolk.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int VALLEY = 900001;
constexpr int VALLEY_BOSS = 1001;
constexpr int BOSS_FLOOR = 3;
constexpr std::int64_t STRANGER = 6'000'000'000;

using Attack = Packet_C2S_MapOpenScenePVE;

/// A copy, since the launch loads the tables anew.
std::pair<QuestPosition, TaskTarget> firstHunt() {
    for (const auto& [chapterId, chapter] : g_tasksConfig) {
        for (const auto& [taskId, task] : chapter.tasks) {
            if (task.target.type == TaskTargetType::OpenMapHunt) return {{chapterId, taskId}, task.target};
        }
    }
    throw std::logic_error("the sample story has no hunt");
}

class OpenMapJourney : public Journey {
protected:
    static OpenInstanceLayer& map() { return *findOpen<OpenInstanceLayer>(); }
    static MapAvatar& own() { return *map().ownAvatar(); }
    static int stamina() { return g_leadHero.stamina_cur + g_leadHero.free_stamina; }

    static Target npc(int index) {
        return {fmt::format("monsters {}", index), [index](const Node& node) {
                    const auto* figure = dynamic_cast<const MapNpc*>(&node);
                    return figure && figure->info.index == index;
                }};
    }

    void logInOn(int floor, int mapId = VALLEY, sandbox::RoleKind kind = sandbox::RoleKind::Veteran) {
        server.playerKind = kind;
        record().map_id = mapId;
        record().floor_id = floor;
        enterGame();
        waitForFloor(floor);
    }
    void waitForFloor(int floor) {
        waitUntil([floor] { return findOpen<OpenInstanceLayer>() && map().floor.id == floor && map().ownAvatar(); },
                  30);
        settle();
    }
    void waitForAttacks(int count) {
        waitUntil([&] { return server.count<Attack>() == count; }, 30);
        settle();
    }
    void flip(const std::string& title) { tap(a<TickBox>().near(title)); }
    void closePanel() { tapAt({400, 150}); }
    void openAutoFight() {
        tap("instance.label.set");
        flip("battle.label.autoFightNPCSet");
    }
    void startAutoFight(const std::string& fights, const std::string& healthLimit) {
        type(a<EditBox>().near("battle.label.hangUpStamina"), fights);
        type(a<EditBox>().near("battle.label.healthProtect"), healthLimit);
        tap("common.label.start");
    }
    MapAvatar& meetStranger(std::int16_t x, std::int16_t y, const std::string& gang = {}) {
        push(Packet_S2C_MapRoleLoginNtf{{.charac_id = STRANGER, .hero_id = 100001, .totems = gang, .name = "P"}, x, y});
        return *map().findAvatar(STRANGER);
    }
    /// The stranger beats the valley's boss, which leaves `chest` on the floor.
    void strangerKillsTheValleyBoss(const OpenSceneBossReward& chest) {
        push(Packet_S2C_MapOpenScenePVEResult{.role_id = STRANGER,
                                              .is_boss = 1,
                                              .npc_id = VALLEY_BOSS,
                                              .pk_result = OPEN_SCENE_FIGHT_WON,
                                              .boss_recover_cd = 60,
                                              .npc_reward = OpenSceneFightReward{},
                                              .boss_reward = OpenSceneKillReward{.reward = chest}});
    }
};

TEST_BOTH_EDITIONS(OpenMapJourney, ClimbsToTheBossClaimsItsChestAndFightsOn) {
    enterGameAsVeteran();
    InstanceListLayer::show();
    tap(g_openedCopyConfig->copyList.at(VALLEY).name);
    EXPECT_EQ(server.count<Packet_c2s_MapGetSceneBossCD>(), 1);
    EXPECT_TRUE(shows("battle.label.allowKill"));
    // The silver, a white group of drops, has its header banded as every other quality is.
    tap(a<QualityFrame>().in(a<InstanceListLayer>()).nth(0));
    EXPECT_TRUE(shows(picture("UI/ui_13_73_0.png").in(a<ItemInfoTip>())));
    tap(a<QualityFrame>().in(a<InstanceListLayer>()).nth(1));
    EXPECT_EQ(waitFor<ItemInfoTip>().height(), 114) << "a drop of a short description keeps the popup's height";
    EXPECT_EQ(countOf(a<ItemInfoTip>()), 1) << "a tap on another drop closes the first one's popup";
    tap(picture("HeroHeads/1030257.png"));
    EXPECT_FALSE(shows(a<ItemInfoTip>()));
    screenshot("openmap/list");

    tap("openmap.label.enter");
    waitForFloor(1);
    waitForFloor(2);
    waitForFloor(BOSS_FLOOR);
    const double money = g_leadHero.money;
    const int staminaBefore = stamina();
    waitForAttacks(1);
    EXPECT_EQ(server.last<Attack>().npc_id, VALLEY_BOSS);
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    EXPECT_GT(g_leadHero.money, money);
    EXPECT_EQ(g_leadHero.money, record().money);
    advance(0.4);
    screenshot("openmap/boss");
    waitUntilGone(npc(VALLEY_BOSS));
    EXPECT_TRUE(shows(containing("00:09:5").in(a<BossBar>())));
    screenshot("openmap/chest");

    tap(a<BossBar>());
    tap(picture("UI/029.png"));
    waitUntilGone(a<RewardLayer>());
    EXPECT_EQ(g_leadHero.money, record().money);
    EXPECT_FALSE(shows(picture("Effect/1320047")));
    EXPECT_TRUE(shows(text("2").in(a<BossBar>())));

    openAutoFight();
    type(a<EditBox>().near("battle.label.hangUpStamina"), "999");
    EXPECT_TRUE(shows(text(std::to_string(stamina())).in(a<EditBox>())));
    advance(3);
    screenshot("openmap/auto");
    // Emptied, the box holds 0; then the player types 150, a key at a time.
    const Target healthBox = a<EditBox>().near("battle.label.healthProtect");
    type(healthBox, "");
    tap(healthBox);
    for (const char* key : {"1", "5", "0"}) director().typeText(key);
    director().clearTextFocus();
    settle();
    EXPECT_EQ(dynamic_cast<const EditBox&>(waitFor(healthBox)).text(), "99");
    startAutoFight("0", "50");
    EXPECT_TRUE(tipped("OPEN_SCENE_24"));
    EXPECT_TRUE(shows(a<AutoFightNPCLayer>())) << "a budget of nothing leaves the dialog open";
    EXPECT_EQ(g_isAutoFightNPC, AutoFight::Off);
    EXPECT_EQ(g_healthyProtectValue, 50) << "the limits are kept before the budget is checked";
    startAutoFight("2", "99");
    EXPECT_FALSE(shows(a<HellionValueLayer>()));
    waitUntil([] { return g_isAutoFightNPC == AutoFight::Waiting; });
    EXPECT_EQ(server.count<Attack>(), 2);
    waitForAttacks(3);
    EXPECT_TRUE(tipped("OPEN_SCENE_28"));
    advance(20);
    EXPECT_EQ(server.count<Attack>(), 3);
    EXPECT_EQ(stamina(), staminaBefore - 3);

    tap(picture("UI/008.png"));
    waitFor<SceneLayer>(30);
    EXPECT_EQ(g_leadHero.map_id, MAIN_CITY_MAP);
}

// A boss's chest stays for its two minutes, and the floor's news tells a player who comes back what is left of them;
// once they are out the chest is gone from the map, and from the news of the floor.
TEST_F(OpenMapJourney, AChestLastsItsTwoMinutesForThoseWhoComeBackToo) {
    enterGameAsVeteran();
    const auto climb = [this] {
        InstanceListLayer::show();
        tap(g_openedCopyConfig->copyList.at(VALLEY).name);
        tap("openmap.label.enter");
        for (int floor = 1; floor <= BOSS_FLOOR; ++floor) waitForFloor(floor);
    };
    const auto comeBack = [this, &climb] {
        tap(picture("UI/008.png"));
        waitFor<SceneLayer>();
        climb();
    };
    const auto chests = [] { return mapCrowd.scene->floor->boss_rewards; };
    climb();
    waitForAttacks(1);
    waitUntilGone(npc(VALLEY_BOSS));
    ASSERT_TRUE(shows(picture("Effect/1320047")));
    ASSERT_TRUE(openFloor.fight && openFloor.fight->boss_reward);
    const int chestSeconds = openFloor.fight->boss_reward->reward.rec_count_down;

    advance(60);
    comeBack();
    ASSERT_EQ(chests().size(), 1U);
    EXPECT_LE(chests().front().rec_count_down, chestSeconds - 60);
    EXPECT_GT(chests().front().rec_count_down, 0);

    advance(chestSeconds - 60);
    comeBack();
    EXPECT_TRUE(chests().empty());
}

TEST_BOTH_EDITIONS(OpenMapJourney, AHuntOpensTheNextFloor) {
    server.state<sandbox::Townsfolk>().players = sandbox::Townsfolk::cast();
    record().level = 9;
    logInOn(1, VALLEY, sandbox::RoleKind::New);
    EXPECT_TRUE(shows(containing("(0/3)")));
    // Chinese writes the level against its word; Vietnamese says the number after it, and a comma before the kills.
    EXPECT_TRUE(shows(containing(commonText("common.label.needLevel") + worded("Lv10 ", " 10,"))));
    advance(6);
    screenshot("openmap/floor");

    tap(npc(1));
    waitForAttacks(1);
    EXPECT_FALSE(shows(containing("/3)")));
    waitUntilGone(npc(1));
    waitFor(npc(1));
    tap("battle.label.transNextFloorCon");
    advance(15);
    EXPECT_EQ(server.count<Packet_C2S_MapEnterPortal>(), 0) << "the level is still lacking";

    g_leadHero.level = 10;
    leadExpChanged.emit(true, 9);
    closeScreen<LevelUpCelebration>();
    tap("battle.label.transNextFloorCon");
    waitUntil([&] { return server.count<Packet_C2S_MapEnterPortal>() == 1; });
    settle();
    EXPECT_TRUE(tipped("battle.label.transpointFailed")) << "the server has not seen that level";
    record().level = 10;
    tap(picture("Effect/1320048"));
    waitForFloor(2);
    EXPECT_FALSE(shows("OPEN_SCENE_61")) << "the first floor has used up the warning";
}

// A transport point tapped again before its answer has come is answered twice. The role goes up once; the second
// answer, a refusal too, does nothing on the floor he has reached, and an answer to no tap moves no one.
TEST_F(OpenMapJourney, ATransportPointTappedTwiceTakesTheRoleOnce) {
    using Answer = Packet_S2C_MapEnterPortalResult;
    constexpr EnterPortalResult REFUSED{1};
    logInOn(1);
    server.ignore<Packet_C2S_MapEnterPortal>();
    const auto tapTwice = [&](const Target& first) {
        const int sent = server.count<Packet_C2S_MapEnterPortal>();
        tap(first);
        waitUntil([&] { return server.count<Packet_C2S_MapEnterPortal>() == sent + 1; }, 30);
        tap(picture("Effect/1320048"));
        EXPECT_EQ(server.count<Packet_C2S_MapEnterPortal>(), sent + 2)
            << "standing on it, the second tap sends at once";
    };
    const auto entered = [&] { return server.count<Packet_C2S_MapEnterScene>(); };

    tapTwice(text("battle.label.allowTransNextFloor"));
    int entries = entered();
    push(Answer{.layout_id = 2});
    push(Answer{.layout_id = 2});
    waitForFloor(2);
    advance(2);
    EXPECT_EQ(entered(), entries + 1);

    tapTwice(picture("Effect/1320048"));
    EXPECT_EQ(server.last<Packet_C2S_MapEnterPortal>().floorID, 1);
    entries = entered();
    push(Answer{.layout_id = 1});
    waitForFloor(1);
    push(Answer{REFUSED});
    push(Answer{.layout_id = 2});
    advance(2);
    EXPECT_EQ(entered(), entries + 1);
    EXPECT_EQ(map().floor.id, 1);
    EXPECT_EQ(g_leadHero.floor_id, 1);
    EXPECT_FALSE(tipped("battle.label.transpointFailed"));
}

TEST_F(OpenMapJourney, TheTrackerLeadsThroughAHunt) {
    const auto [position, hunt] = firstHunt();
    auto& place = server.player().state<sandbox::StoryPlace>();
    place.moveTo(position);
    place.task_status = TaskStatus::Running;
    record().level = 60;
    logInOn(hunt.trackfloorid, hunt.trackmapid, sandbox::RoleKind::New);
    for (int fights = 1; Task::currentStep()->id == 1; ++fights) {
        TaskTipLayer::continueTask();
        waitForAttacks(fights);
        advance(2);
    }
    EXPECT_EQ(haskillednum, hunt.killnum);
    TaskTipLayer::continueTask();
    waitFor<SceneLayer>(30);
}

// The retry a second after a refusal takes the auto fight up again, unless a touch stopped it meanwhile: a stop holds.
TEST_F(OpenMapJourney, ARefusedAutoFightRetriesUnlessItWasStopped) {
    logInOn(1);
    server.answerWith<Attack>(Packet_S2C_MapOpenScenePVEResult{OpenSceneFightResult::OutOfPlace, 500, 560});
    openAutoFight();
    startAutoFight("5", "0");
    waitForAttacks(1);
    EXPECT_TRUE(tipped("RESULT_2224_5"));
    EXPECT_EQ(own().position(), map().geometry.pointToMobile({500, 560}));
    waitForAttacks(2);

    advance(0.6);
    tapAt({150, 20});
    EXPECT_TRUE(tipped("OPEN_SCENE_28"));
    EXPECT_EQ(g_isAutoFightNPC, AutoFight::Off);
    advance(0.5);
    EXPECT_EQ(g_isAutoFightNPC, AutoFight::Off) << "the retry leaves a stop alone";
    advance(5);
    EXPECT_EQ(server.count<Attack>(), 2);
    EXPECT_EQ(g_isAutoFightNPC, AutoFight::Off);
}

// The server keeps the cooldown that it tells after each fight: a fight asked for within it is refused, as the map's
// own requests may be, and one asked for after it is fought.
TEST_F(OpenMapJourney, AFightWithinTheCooldownIsRefused) {
    logInOn(1);
    const int before = stamina();
    send(Attack{.npc_id = 1});
    settle();
    send(Attack{.npc_id = 2});
    settle();
    EXPECT_TRUE(tipped("RESULT_2224_2"));
    EXPECT_EQ(stamina(), before - 1);
    advance(2);
    send(Attack{.npc_id = 2});
    settle();
    EXPECT_EQ(stamina(), before - 2);
}

TEST_F(OpenMapJourney, TheServerRefusesFightsFromAfarAndDuelsWithNobody) {
    logInOn(1);
    const MapNpc* found = nullptr;
    for (const Node* node : a<MapNpc>().all()) {
        const auto* figure = dynamic_cast<const MapNpc*>(node);
        if (!found && !figure->info.isBoss) found = figure;
    }
    ASSERT_TRUE(found);
    const MapNpc& monsters = *found;
    const Point at = map().geometry.pointToWeb(monsters.position());
    const Point spot{at.x < 640 ? at.x + 600 : at.x - 600, at.y};
    send(Packet_C2S_MapRoleMove{.x = static_cast<std::int16_t>(spot.x), .y = static_cast<std::int16_t>(spot.y)});
    send(Attack{.is_boss = 0, .npc_id = monsters.info.index});
    settle();
    EXPECT_TRUE(tipped("RESULT_2224_5"));
    const Point held = map().geometry.pointToWeb(own().position());
    EXPECT_NEAR(held.x, static_cast<std::int16_t>(spot.x), 0.5);
    EXPECT_NEAR(held.y, static_cast<std::int16_t>(spot.y), 0.5);

    send(Packet_C2S_MapOpenScenePVP{.role_id = g_leadHero.roleid});
    settle();
    EXPECT_TRUE(tipped("RESULT_2224_1"));
}

TEST_F(OpenMapJourney, OnlyTheOwnArrivalCarriesOutAnAttack) {
    logInOn(1);
    meetStranger(100, 740);
    tap(npc(2));
    push(Packet_S2C_MapRoleMove{STRANGER, 100, 740, 110, 740});
    advance(0.5);
    EXPECT_EQ(server.count<Attack>(), 0);

    g_isShowFightReport = true;
    waitForAttacks(1);
    waitFor<BattleViewer>();
    waitWhileBusy();
    tap("battle.label.result");
    tap("common.label.conform");
    waitUntilGone(a<BattleViewer>());
    EXPECT_EQ(g_leadHero.money, record().money);

    g_leadHero.stamina_cur = g_leadHero.free_stamina = 0;
    tap(npc(1));
    advance(3);
    EXPECT_TRUE(tipped("battle.label.staminaTip"));
    EXPECT_EQ(server.count<Attack>(), 1);
}

// A group that is still down when the player comes onto its floor is missing from it, and comes back where its area
// is once its time is out.
TEST_F(OpenMapJourney, AGroupStillDownWhenTheFloorIsEnteredComesBackLater) {
    logInOn(1);
    tap(npc(1));
    waitForAttacks(1);
    waitUntilGone(npc(1));
    send(Packet_C2S_MapEnterScene{.floorId = 1});
    settle();
    ASSERT_TRUE(mapCrowd.scene && mapCrowd.scene->floor);
    EXPECT_FALSE(
        std::ranges::any_of(mapCrowd.scene->floor->npcs, [](const OpenSceneNpc& group) { return group.id == 1; }));
    EXPECT_FALSE(shows(npc(1)));

    advance(6);
    const OpenSceneNpc& revived = openFloor.revivals.at(1).npc;
    EXPECT_EQ(waitFor(npc(1)).position(), map().geometry.pointToMobile({revived.x, revived.y}));
}

// The news of another floor, late or not, leaves the floor shown as it is; its own news still draws it anew.
TEST_F(OpenMapJourney, TheNewsOfAnotherFloorLeavesThisOneAsItIs) {
    logInOn(1);
    const Point placed = waitFor(npc(1)).position();
    const OpenSceneNpc boss{.id = VALLEY_BOSS, .hp = 100, .x = 2100, .y = 600};
    const OpenSceneBossReward chest{.boss_id = VALLEY_BOSS, .rec_count_down = 120, .pos_x = 600, .pos_y = 600};
    const OpenFloorInfo bossFloor{
        .npcs = {{.id = 1, .hp = 1, .x = 300, .y = 700}}, .boss = {boss}, .boss_rewards = {chest}};
    push(Packet_S2C_MapSceneInfoNtf{.sceneId = VALLEY, .floorId = BOSS_FLOOR, .floor = bossFloor});
    push(Packet_S2C_MapSceneInfoNtf{.sceneId = 900002, .floorId = 1, .floor = bossFloor});
    settle();
    EXPECT_EQ(map().floor.id, 1);
    EXPECT_EQ(waitFor(npc(2)).position(), map().geometry.pointToMobile({800, 640})) << "still on its own floor";
    EXPECT_EQ(waitFor(npc(1)).position(), placed);
    EXPECT_FALSE(shows(picture("Effect/1320047")));

    push(Packet_S2C_MapSceneInfoNtf{.sceneId = VALLEY, .floorId = 1, .floor = OpenFloorInfo{.npcs = {}}});
    settle();
    EXPECT_FALSE(shows(npc(1)));
}

// A scene pushed over the floor, as a chat link's fight playback is, covers it; the floor's step goes on under it, so
// that the figures' records still keep to the clock when the player comes back.
TEST_F(OpenMapJourney, TheFloorsStepGoesOnUnderASceneThatCoversIt) {
    logInOn(1);
    MapAvatar& lead = own();
    lead.info.hr_cd = 60;
    const double coveredAt = Clock::now();
    director().pushScene(std::make_unique<Scene>());
    advance(8);
    EXPECT_FALSE(findOpen<OpenInstanceLayer>()) << "covered";
    director().popScene();
    advance(2);
    EXPECT_NEAR(lead.info.hr_cd, 60 - (Clock::now() - coveredAt), 1);
}

TEST_F(OpenMapJourney, AShortDragOnlyTellsWhereItEndsAndALongOneLeads) {
    using Move = Packet_C2S_MapRoleMove;
    logInOn(1);
    // Bare ground below the figures.
    const Node& ground = runningScene().add().sized(20, 20).at(150, 24);
    const Point down = ground.screenBounds().center();
    const int moves = server.count<Move>();
    const int stops = server.count<Packet_C2S_MapRoleMoveStop>();

    flick(ground, {40, 0});
    ASSERT_EQ(server.count<Move>(), moves + 2) << "the touch and the release";
    EXPECT_GT(server.last<Move>().x, server.received<Move>().at(moves).x);
    waitUntil([] { return !own().isWalking(); });
    EXPECT_NEAR(own().position().x, map().ground().toLocal(down).x, 1) << "it walks to where the finger came down";

    const Point stand = own().position();
    push(Packet_S2C_MapRoleMove{g_leadHero.roleid, 0, 0, 1, 1});
    EXPECT_EQ(own().position(), stand) << "the server's echo of the own walk";

    const int stopsBeforeDrag = server.count<Packet_C2S_MapRoleMoveStop>();
    EXPECT_GT(stopsBeforeDrag, stops) << "the arrival";
    drag(down + Point{50, 0}, down + Point{110, 0});
    EXPECT_EQ(server.count<Move>(), moves + 4) << "the touch and the tenth move";
    EXPECT_EQ(server.count<Packet_C2S_MapRoleMoveStop>(), stopsBeforeDrag + 1) << "the release";

    // Beaten while the finger is down, the hero stays where he fell; the drag's tenth move is told all the same, and
    // without the tip that only a new touch gets.
    waitUntil([] { return !own().isWalking(); });
    const Point from = map().ground().toScreen(own().position()) + Point{0, -30};
    director().touchDown(from);
    waitUntil([] { return !own().isWalking(); });
    own().info.fh_cd = 5;
    own().info.state = AvatarState::Dead;
    const Point fell = own().position();
    const int movesWhileDown = server.count<Move>();
    for (int step = 1; step <= FOLLOW_INTERVAL_TIME; ++step) {
        advance(0.02);
        director().touchMove(from + Point{6.0 * step, 0});
    }
    settle();
    EXPECT_EQ(server.count<Move>(), movesWhileDown + 1) << "the tenth move";
    EXPECT_FALSE(tipped("battle.tip.hroRestore"));
    EXPECT_EQ(own().position(), fell);
    director().touchUp(from + Point{60, 0});
    settle();
}

TEST_F(OpenMapJourney, PlayersWithoutAPlaceStandAtTheStartAndOnlyTheFallenLackLife) {
    constexpr std::int64_t FALLEN = STRANGER + 1;
    logInOn(1);
    const Point start =
        map().geometry.pointToMobile({static_cast<double>(map().floor.fx), static_cast<double>(map().floor.fy)});
    push(Packet_S2C_MapRoleLoginNtf{{.charac_id = STRANGER, .hero_id = 100001, .role_hp = 30, .name = "P"}, 0, 0});
    push(Packet_S2C_MapRolePositions{
        .pkOtherPlayers = {{.role = {.charac_id = FALLEN, .hero_id = 100001, .role_hp = 80, .fh_cd = 9, .name = "Q"},
                            .dst_x = 300,
                            .dst_y = 700}}});

    const MapAvatar& newcomer = *map().findAvatar(STRANGER);
    EXPECT_EQ(newcomer.info.hpPercent, 100) << "whatever the notice says";
    EXPECT_EQ(newcomer.position(), start);
    const MapAvatar& fallen = *map().findAvatar(FALLEN);
    EXPECT_EQ(fallen.info.hpPercent, 0);
    EXPECT_EQ(fallen.position(), start);
    EXPECT_FALSE(fallen.isWalking()) << "the fallen do not walk";
}

// Every frame, a figure lower on the ground is drawn in front of one higher up, as they walk past each other, and
// all of them in front of the monsters.
TEST_F(OpenMapJourney, AFigureLowerOnTheGroundIsDrawnInFrontAndEveryFigureOverTheMonsters) {
    constexpr std::int64_t WALKER = STRANGER + 1;
    logInOn(1);
    const Node& monster = waitFor(npc(1));
    const MapAvatar& low = meetStranger(400, 600);
    push(Packet_S2C_MapRoleLoginNtf{{.charac_id = WALKER, .hero_id = 100001, .name = "Q"}, 400, 200});
    const MapAvatar& walker = *map().findAvatar(WALKER);
    advance(0.1);
    EXPECT_LT(walker.zOrder(), low.zOrder()) << "the higher one stands behind";

    push(Packet_S2C_MapRoleMove{WALKER, 400, 200, 400, 700});
    advance(3);
    ASSERT_FALSE(walker.isWalking());
    EXPECT_GT(walker.zOrder(), low.zOrder()) << "having walked below the other, it stands in front";

    const auto layerOf = [](const Node& node) {
        const Node* at = &node;
        while (at->parent() != &map().ground()) at = at->parent();
        return at->zOrder();
    };
    EXPECT_LT(layerOf(monster), layerOf(low));
}

// The traveller for whom the floor's list had no room comes onto it later, at its start, walks off it and leaves.
TEST_F(OpenMapJourney, ATravellerWithoutRoomComesLaterWalksOffTheStartAndLeaves) {
    server.state<sandbox::Townsfolk>().players = sandbox::Townsfolk::cast();
    logInOn(1);
    const std::vector<MapRoleInfo> townsfolk = sandbox::Townsfolk::cast();
    const auto missing = std::ranges::find_if(
        townsfolk, [](const MapRoleInfo& townsman) { return !map().findAvatar(townsman.charac_id); });
    ASSERT_NE(missing, townsfolk.end()) << "the first floor has no room for all of them";
    EXPECT_EQ(map().g_role_list().size(), 5U) << "the own role and four others, told of in two pages";
    const std::int64_t latecomer = missing->charac_id;

    // The login's other replies take a while of their own to settle: the arrival is awaited, not timed.
    waitUntil([&] { return map().findAvatar(latecomer) != nullptr; }, 12);
    const MapAvatar* figure = map().findAvatar(latecomer);
    ASSERT_TRUE(figure);
    const Point start =
        map().geometry.pointToMobile({static_cast<double>(map().floor.fx), static_cast<double>(map().floor.fy)});
    EXPECT_EQ(figure->position(), start);
    advance(1);
    EXPECT_TRUE(figure->isWalking()) << "off the start point";
    advance(30);
    EXPECT_FALSE(map().findAvatar(latecomer));
}

TEST_F(OpenMapJourney, FightsPlayersWhereTheFloorAndTheSwitchAllowIt) {
    logInOn(2);
    EXPECT_TRUE(shows("OPEN_SCENE_61"));
    const auto attackStranger = [&](const std::string& gang) {
        tap(meetStranger(1000, 720, gang));
        waitUntil([] { return !own().isWalking(); });
        settle();
    };
    attackStranger("");
    EXPECT_TRUE(tipped("battle.tip.notAllowPVPTip3"));
    tap("instance.label.set");
    // The switches stand at three quarters of their size.
    EXPECT_EQ(a<TickBox>().near("battle.label.killMode").find()->scaleX(), 0.75);
    flip("battle.label.killMode");
    EXPECT_TRUE(tipped("battle.label.notEnablePK"));
    // Switched off again, the floor's word comes again; the switch is kept either way.
    flip("battle.label.killMode");
    EXPECT_TRUE(tipped("battle.label.notEnablePK"));
    EXPECT_FALSE(g_isKillMode);
    flip("battle.label.killMode");
    EXPECT_TRUE(g_isKillMode);
    // The auto-fight switch opens its dialog and, tapped again through it, closes it; the panel stays.
    // The dialog's title is the switch's, so the switch is looked for in the panel.
    const Target autoFightSwitch =
        a<TickBox>().in(a<HellionValueLayer>()).near(text("battle.label.autoFightNPCSet").in(a<HellionValueLayer>()));
    // The tap flips the switch before it opens the dialog: it stays ticked while the dialog is open, though auto
    // fight starts only from the dialog; the dialog's own close takes the panel with it.
    tap(autoFightSwitch);
    EXPECT_TRUE(shows(a<AutoFightNPCLayer>()));
    EXPECT_TRUE(dynamic_cast<Button&>(*autoFightSwitch.find()).isSelected());
    EXPECT_EQ(g_isAutoFightNPC, AutoFight::Off);
    tap(autoFightSwitch);
    EXPECT_FALSE(shows(a<AutoFightNPCLayer>()));
    EXPECT_FALSE(dynamic_cast<Button&>(*autoFightSwitch.find()).isSelected());
    EXPECT_TRUE(shows(a<HellionValueLayer>()));
    EXPECT_EQ(g_isAutoFightNPC, AutoFight::Off);
    closePanel();
    own().info.gangName = "剑";
    attackStranger("剑");
    EXPECT_TRUE(tipped("battle.tip.notAllowPVPTip4"));
    EXPECT_EQ(server.count<Packet_C2S_MapOpenScenePVP>(), 0);
    attackStranger("刀");
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    EXPECT_EQ(g_leadHero.evil_val, 1);
    advance(2);
    // The beaten player is still down for the server, which refuses a second duel.
    attackStranger("刀");
    EXPECT_TRUE(tipped("RESULT_2224_6"));
    EXPECT_EQ(server.count<Packet_C2S_MapOpenScenePVP>(), 2);
    EXPECT_EQ(g_leadHero.evil_val, 1);

    const Packet_S2C_MapOpenScenePVPResult revenge{
        .attack_id = STRANGER, .target_id = g_leadHero.roleid, .target_fh_cd = 4, .pk_result = OPEN_SCENE_FIGHT_WON};
    push(revenge);
    waitForFloor(1);
    meetStranger(400, 700);
    push(revenge);
    advance(1);
    EXPECT_EQ(own().position(), map().geometry.pointToMobile({map().floor.fx, map().floor.fy}));
    EXPECT_EQ(own().hpBar().position().y, MapAvatar::DEFEATED_BAR) << "a beaten player's bar lies by his feet";
    tapAt({300, 20});
    EXPECT_TRUE(tipped("battle.tip.hroRestore"));
    advance(4);
    EXPECT_EQ(own().info.hpPercent, 100);
    tapAt({300, 20});
    EXPECT_TRUE(own().isWalking());

    // The settings panel counts the lead hero's cooldowns down with the map: the fight's in hours, minutes and
    // seconds, the heal's until it is over, when its line goes.
    own().info.attac_cd = 75;
    own().info.hr_cd = 2;
    tap("instance.label.set");
    const auto inPanel = [](const std::string& shown) { return text(shown).in(a<HellionValueLayer>()); };
    EXPECT_TRUE(shows(inPanel("00:01:15")));
    EXPECT_TRUE(shows(inPanel("00:00:02")));
    advance(3);
    EXPECT_TRUE(shows(inPanel("00:01:12")));
    EXPECT_FALSE(shows(inPanel(commonText("battle.label.restoreHealthCD"))));
    screenshot("openmap/settings");
    closePanel();
}

// Opened first after the login, the panel shows the switches as they start; a fight's cooldown that runs out lets the
// hero fight again, and the evil value stays what it was when the panel opened.
TEST_BOTH_EDITIONS(OpenMapJourney, TheSettingsPanelStartsFromTheLoginsSwitchesAndKeepsTheMapStill) {
    logInOn(1);
    own().info.attac_cd = 2;
    own().info.hr_cd = 0;
    const int evil = g_leadHero.evil_val;
    tap("instance.label.set");
    const auto ticked = [](const std::string& title) {
        return dynamic_cast<Button&>(
                   *a<TickBox>().in(a<HellionValueLayer>()).near(text(title).in(a<HellionValueLayer>())).find())
            .isSelected();
    };
    EXPECT_TRUE(ticked("battle.label.showHealth"));
    EXPECT_FALSE(ticked("battle.label.killMode"));
    EXPECT_FALSE(ticked("battle.label.showFightReport"));
    EXPECT_FALSE(ticked("battle.label.autoFightNPCSet"));
    const auto inPanel = [](const std::string& shown) { return text(shown).in(a<HellionValueLayer>()); };
    EXPECT_FALSE(shows(inPanel(commonText("battle.label.restoreHealthCD"))));
    EXPECT_TRUE(shows(inPanel("00:00:02")));
    advance(1);
    EXPECT_TRUE(shows(inPanel("00:00:01")));
    g_leadHero.evil_val = evil + 3;
    advance(1);
    EXPECT_TRUE(shows(inPanel(commonText("battle.label.allowFight"))));
    EXPECT_TRUE(shows(inPanel(std::to_string(evil))));
    screenshot("openmap/settings-start");
    // A touch outside closes the panel and reaches nothing under it, not even the way back to the city.
    tap(picture("UI/008.png"));
    settle();
    EXPECT_FALSE(shows(a<HellionValueLayer>()));
    EXPECT_TRUE(shows(a<OpenInstanceLayer>()));
    advance(2);
    EXPECT_TRUE(shows(a<OpenInstanceLayer>()));

    // Paused for healing, auto fight shows as on; the switch stops it and takes the panel away.
    g_isAutoFightNPC = AutoFight::Waiting;
    tap("instance.label.set");
    EXPECT_TRUE(ticked("battle.label.autoFightNPCSet"));
    tap(a<TickBox>().in(a<HellionValueLayer>()).near(text("battle.label.autoFightNPCSet").in(a<HellionValueLayer>())));
    EXPECT_EQ(g_isAutoFightNPC, AutoFight::Off);
    EXPECT_TRUE(tipped("OPEN_SCENE_28"));
    EXPECT_FALSE(shows(a<HellionValueLayer>()));
    EXPECT_FALSE(shows(a<AutoFightNPCLayer>()));
}

// The health-bar switch hides and shows the bars of the monsters at once, and leaves those of the players; the
// fight-report switch only sets its flag. Neither closes the panel.
TEST_F(OpenMapJourney, TheHealthSwitchHidesTheMonstersBarsAlone) {
    logInOn(1);
    const auto monsterBars = [this] { return countOf(a<LifeBarNode>().in(a<MapNpc>())); };
    const int bars = monsterBars();
    ASSERT_GT(bars, 0);
    tap("instance.label.set");
    flip("battle.label.showHealth");
    EXPECT_FALSE(g_isShowHealthBar);
    EXPECT_EQ(monsterBars(), 0);
    EXPECT_TRUE(shows(own().hpBar()));
    flip("battle.label.showFightReport");
    EXPECT_TRUE(g_isShowFightReport);
    EXPECT_TRUE(shows(a<HellionValueLayer>()));
    flip("battle.label.showHealth");
    EXPECT_TRUE(g_isShowHealthBar);
    EXPECT_EQ(monsterBars(), bars);
    closePanel();
}

// Paused for healing, auto fight is switched off by the panel's switch even where no open map lies under the panel,
// and the dialog goes with it.
TEST_F(OpenMapJourney, TheAutoFightSwitchStopsAutoFightWithoutTheMap) {
    enterGameAsVeteran();
    g_isAutoFightNPC = AutoFight::Waiting;
    HellionValueLayer::show();
    AutoFightNPCLayer::show();
    settle();
    tap(a<TickBox>().in(a<HellionValueLayer>()).near(text("battle.label.autoFightNPCSet").in(a<HellionValueLayer>())));
    EXPECT_EQ(g_isAutoFightNPC, AutoFight::Off);
    EXPECT_FALSE(shows(a<AutoFightNPCLayer>()));
}

// A chest whose time has run out goes from the map, as the floor's word says, also after the device slept.
TEST_F(OpenMapJourney, AChestWhoseTimeIsOutGoesThoughTheDeviceSlept) {
    enterGameAsVeteran();
    InstanceListLayer::show();
    tap(g_openedCopyConfig->copyList.at(VALLEY).name);
    tap("openmap.label.enter");
    for (int floor = 1; floor <= BOSS_FLOOR; ++floor) waitForFloor(floor);
    waitForAttacks(1);
    waitUntilGone(npc(VALLEY_BOSS));
    ASSERT_TRUE(shows(picture("Effect/1320047")));
    ASSERT_TRUE(openFloor.fight && openFloor.fight->boss_reward);
    const Owner listening;
    std::vector<int> ended;
    s2c_dispatch_all.listen<Packet_S2C_MapOpenSceneRewardEndNtf>(
        listening, [&](const Packet_S2C_MapOpenSceneRewardEndNtf& notice) { ended.push_back(notice.boss_id); });
    jump(openFloor.fight->boss_reward->reward.rec_count_down + 1);
    advance(2);
    EXPECT_FALSE(shows(picture("Effect/1320047")));
    EXPECT_EQ(ended, std::vector<int>{VALLEY_BOSS}) << "the floor's word that the chest has gone";
}

// While the boss stands, the other players of its floor wear it down a little, and its life bar follows; a player with
// no stamina left is beaten as it walks by, and wakes on the first floor.
TEST_F(OpenMapJourney, TheBossLosesLifeToOthersAndBeatsTheWeary) {
    logInOn(BOSS_FLOOR);
    const std::int64_t full = bossFullLife(*timedBoss(map().floor));
    advance(16);
    ASSERT_TRUE(openFloor.bossLives.contains(VALLEY_BOSS));
    EXPECT_EQ(openFloor.bossLives.at(VALLEY_BOSS).life, full - full / 20);
    advance(15);
    EXPECT_EQ(openFloor.bossLives.at(VALLEY_BOSS).life, full - 2 * (full / 20));
    advance(15);
    EXPECT_EQ(openFloor.bossLives.at(VALLEY_BOSS).life, full - 2 * (full / 20)) << "a tenth at most";
    EXPECT_EQ(map().floor.id, BOSS_FLOOR) << "with stamina, the boss leaves the player be";

    record().stamina_cur = record().free_stamina = 0;
    advance(8);
    EXPECT_TRUE(tipped("battle.label.killedTip"));
    waitForFloor(1);
    EXPECT_EQ(record().floor_id, 1);
}

// A player with an evil value who loses to another player loses a level of a piece that he wears.
TEST_F(OpenMapJourney, AnEvilLoserLosesALevelOfHisEquipment) {
    server.playerKind = sandbox::RoleKind::New;
    sandbox::Inventory& bag = server.player().state<sandbox::Inventory>();
    ItemInstance& worn = bag.create(sandbox::setPiece(1, 0));
    worn.hero_id = record().hero_id;
    worn.lvl = 4;
    const std::int64_t wornId = worn.id;
    logInOn(2, VALLEY, sandbox::RoleKind::New);
    ASSERT_NE(findOwnedItem(wornId), nullptr);
    tap("instance.label.set");
    flip("battle.label.killMode");
    closePanel();
    tap(meetStranger(1000, 720, "刀"));
    waitUntil([] { return !own().isWalking(); });
    settle();
    EXPECT_TRUE(tipped("battle.label.fightFailed"));
    EXPECT_EQ(findOwnedItem(wornId)->lvl, 3);
}

TEST_F(OpenMapJourney, FollowsTheBossAndItsChest) {
    logInOn(BOSS_FLOOR);
    push(Packet_s2c_OpenSceneUpdateBossPos{VALLEY, BOSS_FLOOR, VALLEY_BOSS, 500, 700, 400, 700});
    push(Packet_s2c_OpenSceneUpdateBossPos{VALLEY, 1, VALLEY_BOSS, 500, 700, 600, 700});
    advance(1);
    EXPECT_EQ(waitFor(npc(VALLEY_BOSS)).position(), map().geometry.pointToMobile({400, 700}));

    meetStranger(100, 740);
    const int staminaBefore = stamina();
    const OpenSceneBossReward chest{
        .boss_id = VALLEY_BOSS, .rec_count_down = 20, .lock_count_down = 15, .money = 5, .pos_x = 400, .pos_y = 700};
    strangerKillsTheValleyBoss(chest);
    EXPECT_EQ(stamina(), staminaBefore);
    EXPECT_EQ(g_leadHero.money, record().money);
    waitUntilGone(npc(VALLEY_BOSS));
    tap(picture("Effect/1320047"));
    tap(picture("UI/029.png"));
    EXPECT_THAT(tips, testing::Contains(testing::EndsWith(commonText("battle.tip.getRewardLocked"))));
    waitUntilGone(picture("Effect/1320047"), 20);

    // Beaten by the boss, a player falls once, and his bar comes down over the pose he ends in.
    MapAvatar& stranger = *map().findAvatar(STRANGER);
    stranger.setPosition(map().geometry.pointToMobile({640, 560}));
    const double standingBar = stranger.hpBar().position().y;
    push(Packet_S2C_MapOpenScenePVEResult{.role_id = STRANGER,
                                          .is_boss = 1,
                                          .npc_id = VALLEY_BOSS,
                                          .boss_npc_hp = 1,
                                          .npc_reward = OpenSceneFightReward{}});
    advance(2);
    EXPECT_LT(stranger.hpBar().position().y, standingBar);
    EXPECT_NE(stranger.hpBar().position().y, MapAvatar::FALLEN_BAR);
    screenshot("openmap/fallen");

    push(Packet_S2C_MapOpenSceneNpcEmerge{1, {.id = 9999}});
    push(Packet_S2C_MapOpenSceneNpcEmerge{1, {.id = VALLEY_BOSS, .hp = 1, .x = 900, .y = 600}});
    EXPECT_TRUE(tipped("battle.tip.reviveBossTip"));
    EXPECT_TRUE(shows(npc(VALLEY_BOSS)));

    Packet_s2c_OpenSceneAttackNoStaminaPlayer beaten{
        .role_id = g_leadHero.roleid, .boss_id = VALLEY_BOSS, .map_id = VALLEY, .floor_id = 77};
    push(beaten);
    EXPECT_EQ(map().floor.id, BOSS_FLOOR) << "a floor without a row is not built";
    beaten.floor_id = 1;
    push(beaten);
    EXPECT_TRUE(tipped("battle.label.killedTip"));
    waitForFloor(1);
    // A boss that this floor does not show still sends the player where the server put him.
    push(Packet_s2c_OpenSceneAttackNoStaminaPlayer{
        .role_id = g_leadHero.roleid, .boss_id = 9999, .map_id = VALLEY, .floor_id = BOSS_FLOOR});
    waitForFloor(BOSS_FLOOR);
}

// A claim that was answered after its time-out, when the player has opened another chest, books only the chest it
// was sent for: the open one stays on the floor and its list stays up. An answer that no claim asked for books
// nothing, and one that comes once the player has given up waiting tells him nothing.
TEST_F(OpenMapJourney, ALateClaimLeavesTheChestThatIsOpenNow) {
    logInOn(BOSS_FLOOR);
    meetStranger(100, 740);
    const OpenSceneBossReward chest{
        .boss_id = VALLEY_BOSS, .rec_count_down = 60, .money = 5, .pos_x = 400, .pos_y = 700};
    strangerKillsTheValleyBoss(chest);
    waitUntilGone(npc(VALLEY_BOSS));
    // A claim of another chest, given up on.
    chestClaimsAsked.queue({.bossId = 4242, .asker = WaitingAsker(map(), REPLY_TIMEOUT)});
    advance(REPLY_TIMEOUT + 1);
    tap(picture("Effect/1320047"));
    waitFor(a<RewardLayer>());

    const double money = g_leadHero.money;
    push(Packet_S2C_MapOpenSceneRecRewardResult{.result = BossRewardResult::Received, .boss_id = 4243, .money = 9});
    push(Packet_S2C_MapOpenSceneRecRewardResult{.result = BossRewardResult::Received, .boss_id = 4242, .money = 7});
    settle();
    EXPECT_EQ(g_leadHero.money, money + 7) << "the late answer books its own gains, the unasked one none";
    EXPECT_TRUE(shows(a<RewardLayer>()));
    EXPECT_TRUE(shows(picture("Effect/1320047")));

    chestClaimsAsked.queue({.bossId = 4242, .asker = WaitingAsker(map(), REPLY_TIMEOUT)});
    advance(REPLY_TIMEOUT + 1);
    push(Packet_S2C_MapOpenSceneRecRewardResult{.result = BossRewardResult::Locked, .boss_id = 4242});
    settle();
    EXPECT_TRUE(shows(a<RewardLayer>())) << "nor does a late refusal close the list that is open";

    // The open chest's own claim, answered once the player has stopped waiting: no tip.
    chestClaimsAsked.queue({.bossId = VALLEY_BOSS, .asker = WaitingAsker(map(), REPLY_TIMEOUT)});
    advance(REPLY_TIMEOUT + 1);
    tips.clear();
    push(Packet_S2C_MapOpenSceneRecRewardResult{.result = BossRewardResult::LimitReached, .boss_id = VALLEY_BOSS});
    settle();
    EXPECT_THAT(tips, testing::IsEmpty());
    EXPECT_TRUE(shows(a<RewardLayer>()));
}

// Left standing, the boss is beaten by another player of the floor: the floor sees his fight, and his chest, which is
// his alone for a while; then the player may open it too.
TEST_BOTH_EDITIONS(OpenMapJourney, ABossThatAnotherBeatsLeavesAChestLockedForAWhile) {
    server.state<sandbox::Townsfolk>().players = sandbox::Townsfolk::cast();
    logInOn(BOSS_FLOOR);
    const int staminaBefore = stamina();
    advance(91);
    waitUntilGone(npc(VALLEY_BOSS));
    ASSERT_TRUE(openFloor.fight && openFloor.fight->boss_reward);
    EXPECT_NE(openFloor.fight->role_id, g_leadHero.roleid);
    EXPECT_EQ(stamina(), staminaBefore) << "another's fight";
    EXPECT_TRUE(shows(containing("00:09:").in(a<BossBar>())));

    // The boss bar leads to the chest of a boss that is not back.
    const double money = g_leadHero.money;
    tap(a<BossBar>());
    tap(picture("UI/029.png"));
    EXPECT_THAT(tips, testing::Contains(testing::EndsWith(commonText("battle.tip.getRewardLocked"))));
    EXPECT_FALSE(shows(a<RewardLayer>()));
    screenshot("openmap/chestLocked");
    advance(30);
    tap(picture("Effect/1320047"));
    tap(picture("UI/029.png"));
    waitUntilGone(a<RewardLayer>());
    EXPECT_GT(g_leadHero.money, money);
    EXPECT_EQ(g_leadHero.money, record().money);
    EXPECT_FALSE(shows(picture("Effect/1320047")));
}

TEST_F(OpenMapJourney, TheListNeedsABossAndTheLevel) {
    enterGame();
    server.ignore<Packet_c2s_MapGetSceneBossCD>();
    InstanceListLayer::show();
    advance(REPLY_TIMEOUT + 1);
    // Each caption of the requirement row runs on into its green value, with no colon between.
    const int level = g_openedCopyConfig->copyList.at(VALLEY).condition.need_level;
    EXPECT_TRUE(shows(text(commonText("battle.label.require") + commonText("common.label.grade", level))));
    EXPECT_TRUE(shows(text(commonText("battle.label.type") + commonText("battle.label.notAllowPK"))));
    tap("openmap.label.enter");
    EXPECT_TRUE(shows(a<InstanceListLayer>()));

    push(Packet_s2c_MapGetSceneBossCD{{{.bossID = VALLEY_BOSS, .cdTime = 65}}});
    EXPECT_TRUE(shows("00:01:05"));
    advance(66);
    EXPECT_TRUE(shows("battle.label.allowKill"));
    tap("openmap.label.enter");
    EXPECT_TRUE(tipped(commonText("battle.label.FlowBossTip", level))) << "the tip names the level";
    EXPECT_TRUE(shows(a<InstanceListLayer>())) << "a refused role stays in the list";

    // The valley's three drops stand centred in the strip, 55 apart, without arrows.
    const Target drops = a<QualityFrame>().in(a<InstanceListLayer>());
    // The strip, 290 wide, has its middle at 289.
    const double left = waitFor<InstanceListLayer>().screenBounds().x + 289 - 290 / 2.0;
    const auto dropX = [&](int index) { return drops.nth(index).find()->screenBounds().center().x; };
    EXPECT_NEAR(dropX(0), left + (290 - 3 * 40 - 2 * 15) / 2.0 + 20, 0.5);
    EXPECT_NEAR(dropX(1) - dropX(0), 55, 0.5);
    EXPECT_FALSE(shows(picture("UI/pager_next_1.png").in(a<InstanceListLayer>())));

    tap(picture("UI/strip_down_1.png"));
    tap(g_openedCopyConfig->copyList.at(VALLEY + 4).name);
    EXPECT_EQ(server.last<Packet_c2s_MapGetSceneBossCD>().mapID, VALLEY + 4);
    // Its five drops, as many as fit, stand centred too, without arrows.
    ASSERT_EQ(g_openedCopyConfig->copyList.at(VALLEY + 4).dropTip.size(), 5U);
    EXPECT_NEAR(dropX(0), left + (290 - 5 * 40 - 4 * 15) / 2.0 + 20, 0.5);
    EXPECT_NEAR(dropX(4) - dropX(0), 4 * 55, 0.5);
    EXPECT_FALSE(shows(picture("UI/pager_next_1.png").in(a<InstanceListLayer>())));
    // A reply that lists no boss shows the map's bosses without their countdowns.
    const OpenMapBoss* boss = nullptr;
    for (const auto& [id, floor] : g_openedCopyConfig->copyList.at(VALLEY + 4).floor) {
        if (!boss) boss = timedBoss(floor);
    }
    ASSERT_TRUE(boss);
    push(Packet_s2c_MapGetSceneBossCD{});
    const Target head = picture(fmt::format("HeroHeads/{}.png", boss->icon)).in(a<InstanceListLayer>());
    waitFor(head);
    EXPECT_FALSE(shows("battle.label.allowKill"));
    EXPECT_EQ(countOf(a<CountdownLabel>().in(a<InstanceListLayer>())), 0);
}

// Away from the city there is no transport point to walk to: the world map opens at once and leads to the boss.
TEST_BOTH_EDITIONS(OpenMapJourney, AwayFromTheCityTheListLeadsThroughTheWorldMap) {
    logInOn(1, VALLEY + 1);
    InstanceListLayer::show();
    waitFor(text("battle.label.allowKill"));
    // The silver, a described drop, has neither a level nor a price; the sword has both.
    const Target needsLevel = containing(commonText("common.label.needLevel")).in(a<ItemInfoTip>());
    tap(a<QualityFrame>().in(a<InstanceListLayer>()).nth(0));
    EXPECT_FALSE(shows(needsLevel));
    EXPECT_FALSE(shows(picture("UI/ui_4_17.png").in(a<ItemInfoTip>())));
    tap(a<QualityFrame>().in(a<InstanceListLayer>()).nth(1));
    EXPECT_TRUE(shows(needsLevel));
    EXPECT_TRUE(shows(text(std::to_string(g_items.at(402010).sellPrice)).in(a<ItemInfoTip>())));
    screenshot("openmap/listDrop");

    tap("openmap.label.enter");
    EXPECT_FALSE(shows(a<InstanceListLayer>()));
    EXPECT_TRUE(g_autoFindWayInfo.isAutoFindCity);
    EXPECT_EQ(g_autoFindWayInfo.desCityID, VALLEY);
    EXPECT_EQ(g_autoFindWayInfo.desFloor, BOSS_FLOOR);
    EXPECT_EQ(g_autoFindWayInfo.desNPCID, VALLEY_BOSS);
    waitFor<WorldMapLayer>();
    waitForFloor(BOSS_FLOOR);
}

TEST_BOTH_EDITIONS(OpenMapJourney, TheGangMapCallsBossesAndLeadsBackToTheFort) {
    logInOn(1, GANG_BOSS_MAP);
    EXPECT_EQ(map().geometry.ground, SCREEN);
    screenshot("openmap/gang");
    // The call stands in the middle of the station, clear of every other control and of the notice board.
    const Node& call = *containing("BOSS").find()->findAncestor<Button>();
    EXPECT_EQ(call.screenBounds().center().x, SCREEN.width / 2);
    push(Packet_S2C_SystemNoticeNtf{.notices = {{SystemNoticeType::Scrolling, 1, 5, 600, "notice"}}});
    EXPECT_FALSE(call.screenBounds().intersects(waitFor(a<ColorLayer>().in(a<NoticeMarquee>())).screenBounds()));
    for (const Node* button : a<Button>().all()) {
        if (button == &call || !button->isVisible()) continue;
        EXPECT_FALSE(call.screenBounds().intersects(button->screenBounds()))
            << "a control at " << button->screenBounds().x << ", " << button->screenBounds().y;
    }

    const int level = std::exchange(g_leadHero.level, 49);
    tap(containing("BOSS"));
    EXPECT_TRUE(tipped("common.callboss.limit"));
    EXPECT_EQ(server.count<Packet_C2S_GangBossInfo>(), 0);
    g_leadHero.level = level;
    tap(containing("BOSS"));
    EXPECT_EQ(server.count<Packet_C2S_GangBossInfo>(), 1);
    tapClose(a<CallBossLayer>());
    tap(picture("UI/008.png"));
    EXPECT_EQ(server.last<Packet_C2S_MoveMap>().mapid, GANG_CITY_MAP);
}

/// How far above its feet a figure reaches, its name and life bar included. Its animation's frames leave room around
/// the body: the figure's own box stands for the body.
double reachAboveFeet(const Node& figure) {
    const double feet = figure.parent()->toScreen(figure.position()).y;
    double top = figure.screenBounds().top();
    std::vector<const Node*> open{&figure};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (!node->isVisible() || dynamic_cast<const DynamicActionSprite*>(node)) continue;
        top = std::max(top, node->screenBounds().top());
        for (const Node* child : node->children()) open.push_back(child);
    }
    return top - feet;
}

// The buttons of what waits for the player stand over an open map clear of where its figures walk and of the floor's
// own signs, with the warning of a fighting floor and with the boss's bar.
TEST_BOTH_EDITIONS(OpenMapJourney, TheWaitingButtonsStandClearOfTheFiguresAndTheFloorsSigns) {
    for (const int floor : {2, BOSS_FLOOR}) {
        if (floor == 2) {
            logInOn(floor);
            EXPECT_TRUE(shows("OPEN_SCENE_61"));
        } else {
            // Two more boxes wait on the next floor: the row takes a second line.
            for (const std::int64_t id : {7001, 7002}) {
                UnreceivedReward another = g_unreceivedReward.front();
                another.id = id;
                g_unreceivedReward.push_back(another);
            }
            OpenInstanceLayer::loadOpenInstance(floor);
            waitForFloor(floor);
            EXPECT_TRUE(shows(a<BossBar>()));
        }
        // The notice board shows while a notice scrolls.
        push(Packet_S2C_SystemNoticeNtf{.notices = {{SystemNoticeType::Scrolling, 1, 5, 600, "notice"}}});
        waitFor(a<ColorLayer>().in(a<NoticeMarquee>()));
        screenshot(fmt::format("openmap/waiting-buttons-{}", floor));

        double reach = 0;
        for (const Node* figure : a<MapAvatar>().all()) reach = std::max(reach, reachAboveFeet(*figure));
        for (const Node* figure : a<MapNpc>().all()) reach = std::max(reach, reachAboveFeet(*figure));
        const double highestFeet = map().geometry.pointToMobile({0, double(map().floor.fy)}).y;
        const Rect walked{0, 0, SCREEN.width, highestFeet + reach};

        std::vector<Node*> waiting = a<Button>().in(a<SystemNTFLayer>()).all();
        waiting.push_back(&waitFor(a<FriendNoticeButton>()));
        std::erase_if(waiting, [](const Node* button) { return !button->isVisible(); });
        ASSERT_EQ(waiting.size(), floor == 2 ? 4U : 6U) << "the visitor, the boxes, the mail and the friends";
        for (const Node* button : waiting)
            for (const Node* other : waiting)
                EXPECT_TRUE(button == other || !button->screenBounds().intersects(other->screenBounds()))
                    << floor << ": two waiting buttons at " << button->screenBounds().x << ", "
                    << button->screenBounds().y;

        std::vector<std::pair<std::string, Rect>> signs{
            {"the floor's name", text(map().floor.name).find()->screenBounds()}};
        for (const Node* node : a<Node>().in(a<NextFloorSign>()).all())
            if (node->isVisible()) signs.emplace_back("the next floor's sign", node->screenBounds());
        for (const Node* node : a<Node>().in(a<BossBar>()).all())
            if (node->isVisible()) signs.emplace_back("the boss's bar", node->screenBounds());
        for (const Node* board : a<ColorLayer>().in(a<NoticeMarquee>()).all())
            if (board->isVisible()) signs.emplace_back("the notice board", board->screenBounds());
        if (const Node* warning = text("OPEN_SCENE_61").find())
            signs.emplace_back("the warning", warning->screenBounds());
        for (const Node* button : a<Button>().all())
            if (button->isVisible() && std::ranges::find(waiting, button) == waiting.end())
                signs.emplace_back("a control", button->screenBounds());

        for (const Node* button : waiting) {
            const Rect place = button->screenBounds();
            // The row's further lines stand over the sky of the floor's far edge.
            const bool onFirstLine = place.top() >= SystemNTFLayer::OPEN_MAP_ROW.start.y;
            EXPECT_FALSE(onFirstLine && place.intersects(walked))
                << floor << ": reach " << walked.top() << " at " << place.x << ", " << place.y;
            for (const auto& [what, bounds] : signs)
                EXPECT_FALSE(place.intersects(bounds)) << floor << ": " << what << " at " << place.x << ", " << place.y;
        }
    }
}

}  // namespace
}  // namespace ink::test
