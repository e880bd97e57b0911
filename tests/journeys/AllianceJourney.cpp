#include "game/formulas/gangRules.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/screens/alliance/AllianceTaskLayer.h"
#include "game/screens/alliance/ChooseAlliancesLayer.h"
#include "game/screens/boards/SubTaskLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/BoardTexts.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_league.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class AllianceJourney : public Journey {
protected:
    void openTaskWindow() {
        tap(picture("UI/ui_4_158.png"));
        tap("subtask.label.alianceTask");
        tap(text(allianceSummaryLines()).in(a<SubTaskLayer>()));
        waitFor<AllianceTaskLayer>();
    }
};

TEST_BOTH_EDITIONS(AllianceJourney, TheChairmanPicksAnAllianceAndClaimsItsTask) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().alliance_id = 0;
    enterGame();
    ASSERT_TRUE(shows(a<ChooseAlliancesLayer>()));
    advance(3);
    screenshot("alliances/pick");

    tap("common.label.join");
    EXPECT_TRUE(shows("gang.label.randomJoinCheck")) << "nothing chosen is a random join";
    tap("common.label.cancel");
    // The emblems from the top: the third alliance, then the first and the second.
    tap(a<PictureButton>().in(a<ChooseAlliancesLayer>()).nth(2));
    EXPECT_EQ(findOpen<ChooseAlliancesLayer>()->chosen(), 2);
    tap("common.label.join");
    EXPECT_TRUE(shows(commonText("gang.label.joinCheck", commonText("gang.label.allianceName2"))));
    const double gold = g_leadHero.golds;
    server.forgetReceived();
    tap("common.label.ok");
    EXPECT_EQ(server.last<Packet_c2s_AlliJoin>().alliID, 2);
    EXPECT_FALSE(shows(a<ChooseAlliancesLayer>()));
    EXPECT_EQ(g_leadHero.alliance_id, 2);
    EXPECT_EQ(g_leadHero.golds, gold + 100);
    EXPECT_EQ(server.count<Packet_c2s_AlliGetMaterial>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_AlliGetTasks>(), 1);

    openTaskWindow();
    EXPECT_TRUE(shows(commonText("gang.label.allianceName2")));
    EXPECT_TRUE(shows(containing("6400")));
    EXPECT_TRUE(shows(containing("640")));
    advance(3);
    screenshot("alliances/material");

    tap("alliance.label.task");
    EXPECT_TRUE(shows(allianceTaskText(g_leagueConfig->tasks.taskList.at(1), 100)));
    advance(3);
    screenshot("alliances/tasks");
    tap(text("alliance.label.receive").nth(0));
    EXPECT_EQ(server.last<Packet_c2s_AlliGetReward>().taskID, AllianceTask::Material);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_TRUE(shows("alliance.label.received"));
    EXPECT_EQ(g_allianceTaskInfo.count1, ALLIANCE_TASK_TAKEN);
    screenshot("alliances/claimed");
}

TEST_BOTH_EDITIONS(AllianceJourney, AGangMemberLeavesOnlyWithTheGangAndTheExitIsPricedByEarlierOnes) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    openTaskWindow();
    tap("gang.label.quite");
    EXPECT_TRUE(tipped("gang.tip.quite1"));

    g_leadHero.iGangId = 0;
    record().iGangId = 0;
    tap("gang.label.quite");
    EXPECT_TRUE(shows(commonText("gang.tip.quite", "", "500"))) << "one earlier exit";
    tap("common.text.yes");
    EXPECT_EQ(server.count<Packet_c2s_AlliExit>(), 1);
    EXPECT_EQ(g_leadHero.alliance_id, 0);
    EXPECT_FALSE(shows(a<AllianceTaskLayer>())) << "the city reloads";
}

}  // namespace
}  // namespace ink::test
