#include "game/formulas/tower.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/tower/TowerHangUpLayer.h"
#include "game/screens/tower/TowerLayer.h"
#include "game/screens/tower/TowerListLayer.h"
#include "game/screens/welfare/RewardLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_goldconfig.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr FloorId floorOf(int id) {
    return FloorId{static_cast<std::int16_t>(id)};
}

class TowerJourney : public Journey {
protected:
    void openTower() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/298.png"));
        waitFor<TowerLayer>();
        advance(1);
    }

    std::string enemyName(FloorId floor, EnemyIndex index) { return towerEnemy(*findTowerFloor(floor), index)->name; }

    /// Taps the enemy that waits, lets the figure walk up to it and plays the fight to its win.
    void beat(FloorId floor, EnemyIndex index) {
        tap(text(enemyName(floor, index)).in(a<TowerLayer>()));
        advance(4);
        ASSERT_EQ(server.last<Packet_C2S_TowerAtkNpc>().npc_idx, index);
        EXPECT_EQ(server.last<Packet_C2S_TowerAtkNpc>().floor_id, floor);
        tap("battle.label.result");
        tap("common.label.conform");
        advance(1);
    }
};

TEST_BOTH_EDITIONS(TowerJourney, ClimbsAFloorOpensItsBoxAndGoesUpAndBackToTheCity) {
    enterGameAsVeteran();
    openTower();
    // The veteran has passed six floors and beaten the first guard of the seventh.
    ASSERT_GE(server.receivedTypes().size(), 2u);
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(6));
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorStatueQuery>().floor_id, floorOf(6));
    EXPECT_TRUE(shows(commonText("tower.label.floorTip", "", 7)));
    EXPECT_TRUE(shows(containing("6/20")));
    EXPECT_TRUE(shows(containing("2/3")));
    EXPECT_GE(server.count<Packet_C2S_GetScenePlayers>(), 1);
    screenshot("tower/floor");

    beat(floorOf(6), 1);
    EXPECT_EQ(g_towerInfo->lastBeaten(floorOf(6)), 1);
    EXPECT_TRUE(shows(containing("1/3")));
    beat(floorOf(6), 2);
    EXPECT_TRUE(g_towerInfo->isCleared(floorOf(6)));
    EXPECT_TRUE(shows("tower.label.clearAllEnemy"));

    // The box of a floor just passed.
    const double money = g_leadHero.money;
    tap(picture("Effect/1320082_1_0001.png"));
    waitFor<RewardLayer>();
    screenshot("tower/box");
    tap(picture("UI/029.png"));
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_TowerRecvBOX>(), 1);
    EXPECT_GT(g_leadHero.money, money);
    EXPECT_FALSE(shows(picture("Effect/1320082_1_0001.png")));

    // On the highest floor passed the teleporter climbs on by itself.
    tap(picture("Effect/1320048"));
    advance(6);
    EXPECT_EQ(server.last<Packet_C2S_TowerFloorEnter>().floor_id, floorOf(7));
    advance(1);
    EXPECT_TRUE(shows(commonText("tower.label.floorTip", "", 8)));
    EXPECT_TRUE(shows(containing("3/3")));

    tap(picture("UI/008.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_TowerFloorExit>(), 1);
    EXPECT_FALSE(towerVisit);
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(6)) << "the highest floor passed";
}

}  // namespace
}  // namespace ink::test
