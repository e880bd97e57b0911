#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/state/OpenMapStore.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using OpenFloorReplies = StateTest;

// The list asks for one map's boss countdowns, and for another's once that wait ran out: a reply names no map, so each
// is booked under the map that its own request named.
TEST_F(OpenFloorReplies, BossCountdownsAskedForAgainAreEachBookedUnderTheirOwnMap) {
    constexpr int FIRST = 900001, LATER = 900002;
    std::vector<int> booked;
    sceneBossCountdownsChanged.connect(listener, [&] { booked.push_back(sceneBossCountdowns->mapId); });
    sendAgainAfterTheTimeOut(
        {.what = "boss countdowns",
         .send = [](bool later) { return askForSceneBossCountdowns(later ? LATER : FIRST, 10); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(Packet_s2c_MapGetSceneBossCD{{{.bossID = later ? 2 : 1, .cdTime = 65}}});
             },
         .expectBoth =
             [&] {
                 EXPECT_EQ(booked, (std::vector{FIRST, LATER}));
                 EXPECT_EQ(sceneBossCountdowns->bosses.at(0).bossID, 2);
             }},
        10);
}

// The floor's notices are booked whether or not a map is shown, each told with what it concerns; only a tapped and
// passed transport point moves the role to another floor, and a duel sets the own evil value only where the role
// fought.
TEST_F(OpenFloorReplies, TheFloorsNoticesAreBookedAndToldWithWhatTheyConcern) {
    std::vector<std::pair<OpenFloorNews, int>> told;
    openFloorChanged.connect(listener, [&](OpenFloorNews news, int id) { told.emplace_back(news, id); });
    g_leadHero.floor_id = 2;
    g_leadHero.evil_val = 0;

    s2c_dispatch_all.deliver(Packet_S2C_MapEnterPortalResult{EnterPortalResult::Passed, 4});
    EXPECT_EQ(g_leadHero.floor_id, 2) << "an answer to no tap";
    Owner floor;
    for (int tap = 0; tap < 2; ++tap) portalsAsked.queue(Asker(floor));
    s2c_dispatch_all.deliver(Packet_S2C_MapEnterPortalResult{EnterPortalResult{1}, 3});
    EXPECT_EQ(g_leadHero.floor_id, 2) << "a refused transport point";
    s2c_dispatch_all.deliver(Packet_S2C_MapEnterPortalResult{EnterPortalResult::Passed, 3});
    EXPECT_EQ(g_leadHero.floor_id, 3);
    EXPECT_TRUE(openFloor.portal->asker.stillOn(floor));
    s2c_dispatch_all.deliver(Packet_S2C_MapOpenSceneNpcEmerge{1, {.id = 7, .hp = 40, .x = 9}});
    s2c_dispatch_all.deliver(Packet_s2c_OpenSceneUpdateBossPos{1, 3, 7, 10, 20, 30, 40});
    s2c_dispatch_all.deliver(Packet_s2c_OpenSceneUpdateBossLife{1, 3, 7, 25});
    s2c_dispatch_all.deliver(Packet_s2c_MapOpenSceneCDBossInfo{7, 65, 2});
    s2c_dispatch_all.deliver(Packet_S2C_MapOpenSceneRewardEndNtf{7});
    EXPECT_EQ(openFloor.revivals.at(7).npc.hp, 40);
    EXPECT_EQ(openFloor.bossWalks.at(7).des_x, 30);
    EXPECT_EQ(openFloor.bossLives.at(7).life, 25);
    EXPECT_EQ(openFloor.bossCountdowns.at(7).respawn.left(), 65);
    EXPECT_EQ(openFloor.bossCountdowns.at(7).can_receive_boss_reward_count, 2);

    struct Case {
        std::int64_t attacker, target;
        int evilAfter;
    };
    for (const Case& at : {Case{g_leadHero.roleid, 5, 3}, Case{5, g_leadHero.roleid, 4}, Case{5, 6, 4}}) {
        SCOPED_TRACE(at.attacker);
        s2c_dispatch_all.deliver(Packet_S2C_MapOpenScenePVPResult{
            .attack_id = at.attacker, .attack_evil_val = 3, .target_id = at.target, .target_evil_val = 4});
        EXPECT_EQ(g_leadHero.evil_val, at.evilAfter);
        EXPECT_EQ(openFloor.duel->attack_id, at.attacker);
    }
    s2c_dispatch_all.deliver(Packet_s2c_OpenSceneAttackNoStaminaPlayer{.role_id = 5, .boss_id = 7, .floor_id = 1});
    EXPECT_EQ(openFloor.beaten->floor_id, 1);
    EXPECT_EQ(g_leadHero.floor_id, 3) << "the map that shows the boss sends the role away";

    using enum OpenFloorNews;
    EXPECT_EQ(told, (std::vector<std::pair<OpenFloorNews, int>>{{Portal, 3},
                                                                {Portal, 3},
                                                                {Revived, 7},
                                                                {BossWalks, 7},
                                                                {BossLife, 7},
                                                                {BossCountdown, 7},
                                                                {ChestGone, 7},
                                                                {Duel, 0},
                                                                {Duel, 0},
                                                                {Duel, 0},
                                                                {Beaten, 7}}));
}

// Every fight on a floor is booked for the map to play, refused or another player's too; only the own fought one costs
// stamina.
TEST_F(OpenFloorReplies, EveryFightIsBookedAndOnlyTheOwnCostsStamina) {
    std::vector<std::pair<OpenFloorNews, int>> told;
    openFloorChanged.connect(listener, [&](OpenFloorNews news, int id) { told.emplace_back(news, id); });
    g_leadHero.free_stamina = 0;
    g_leadHero.stamina_cur = 10;

    s2c_dispatch_all.deliver(Packet_S2C_MapOpenScenePVEResult{OpenSceneFightResult::OutOfPlace, 500, 560});
    EXPECT_EQ(openFloor.fight->x, 500);
    s2c_dispatch_all.deliver(Packet_S2C_MapOpenScenePVEResult{.role_id = 77, .npc_id = 4});
    EXPECT_EQ(openFloor.fight->role_id, 77);
    EXPECT_EQ(g_leadHero.stamina_cur, 10);
    s2c_dispatch_all.deliver(Packet_S2C_MapOpenScenePVEResult{.role_id = g_leadHero.roleid, .npc_id = 4});
    EXPECT_EQ(g_leadHero.stamina_cur, 10 - OPEN_SCENE_FIGHT_STAMINA);

    using enum OpenFloorNews;
    EXPECT_EQ(told, (std::vector<std::pair<OpenFloorNews, int>>{{Fought, 0}, {Fought, 4}, {Fought, 4}}));
}

}  // namespace
}  // namespace ink::test
