#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/screens/welfare/RewardLayer.h"
#include "game/state/DriftStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/WarFigures.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class DriftWarJourney : public Journey {
protected:
    DriftWarLayer& openLobby() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        waitFor<DailyLayer>();
        tap(picture("UI/296.png").in(a<DailyLayer>()));
        return waitFor<DriftWarLayer>();
    }
};

TEST_BOTH_EDITIONS(DriftWarJourney, PlaysADriftWarFromTheLobbyThroughARaftBattleToItsEndPanel) {
    enterGameAsVeteran();
    const int runsBefore = record().drift_rest_income;
    openLobby();
    EXPECT_EQ(server.last<Packet_C2S_DriftWarEntry>().scene_id, *sceneId);
    screenshot("drift/lobby");

    // Two of the townsfolk join the new team, one after the other.
    tap(text("drift.label.createTeam").in(a<DriftWarLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_DriftWarCreateTeam>(), 1);
    waitUntil([] { return driftTeam && driftTeam->members.size() == 3; });
    screenshot("drift/team");

    tap(text("dirft.label.chufa").in(a<DriftWarLayer>()));
    DriftFightLayer& raft = waitFor<DriftFightLayer>();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarReady>(), 1);
    waitUntil([] { return driftRun && driftRun->started; });
    advance(1);
    screenshot("drift/raft");

    // A tap on a bandit fights it; the answer takes it off the raft and scores.
    const std::int32_t bandit = driftRun->monsters.begin()->first;
    tap(*raft.monsterFigure(bandit));
    EXPECT_EQ(server.last<Packet_C2S_DriftWarFight>().npc_id, bandit);
    waitUntil([&] { return !driftRun->monsters.contains(bandit); });
    EXPECT_GT(driftRun->ownScore, 0);

    const double gold = g_leadHero.golds;
    tap(text("drift.label.boost").in(a<DriftFightLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarBuyGrow>(), 1);
    tap(text("drift.label.assassin").in(a<DriftFightLayer>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_DriftWarCallAssassin>(), 1);
    EXPECT_LT(g_leadHero.golds, gold);
    screenshot("drift/assassin");

    waitFor<DriftEndPanel>(90);
    const int gained = driftRun->end->xiuwei;
    EXPECT_GT(gained, 0);
    screenshot("drift/end");
    tap(text("common.label.ok").in(a<DriftEndPanel>()));
    if (countOf(a<RewardLayer>()) > 0) tap(a<RewardLayer>());
    waitFor<DriftWarLayer>();
    advance(0.2);
    EXPECT_TRUE(tipped(commonText("common.label.getxiuwei") + std::to_string(gained)));
    EXPECT_EQ(g_leadHero.drift_rest_income, runsBefore - 1);
    EXPECT_EQ(record().drift_rest_income, runsBefore - 1);
    EXPECT_FALSE(g_getxiuwei) << "the tip shows once";
    screenshot("drift/back");
}

}  // namespace
}  // namespace ink::test
