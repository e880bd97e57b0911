/*
 * Takes a veteran through joining an alliance, working for it and leaving it, with the sandbox
 * server answering. The starting alliance and gang rank are set in the server's record before
 * enterGame(), because they decide which panel meets him in the city: the pick, the offer to
 * follow his gang, or the wait for its chairman. Replies then change g_leadHero and
 * g_allianceTaskInfo, from which the task window and the rows of the task list are checked. Some
 * tests write these client fields directly to reach a state without playing up to it.
 */
#include <fmt/format.h>

#include "game/formulas/MapIds.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangRules.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/screens/alliance/AllianceTaskLayer.h"
#include "game/screens/alliance/ChooseAlliancesLayer.h"
#include "game/screens/boards/SubTaskLayer.h"
#include "game/screens/quests/FuncOpenTipLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/AutoFindWay.h"
#include "game/state/BoardTexts.h"
#include "game/state/FunctionOpening.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_league.h"
#include "sandbox/Alliances.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class AllianceJourney : public Journey {
protected:
    // The server's own record of the gang, returned by reference so that a test can change it in
    // place. What the client has been told is ownGang(), which may lag behind it.
    sandbox::SandboxGang& gang() { return *server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID); }

    /// The veteran as a member of his gang, which another chairs, with no alliance of his own.
    void enterAsMember() {
        // These fields describe the role that logs in, so they are written before enterGame(). The
        // gang keeps whatever alliance it has, and that decides whether the member is asked to
        // follow or to wait.
        server.playerKind = sandbox::RoleKind::Veteran;
        record().alliance_id = 0;
        record().gang_position = GANG_POSITION_COMMON;
        record().rolename = "林小蝶";
        enterGame();
    }

    // Goes the player's way: the task list, its alliance tab, then the summary row. The row is
    // found by the text that allianceSummaryLines() gives at that moment, so the client's counts
    // must be up to date when this is called.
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
    // The hints under their heading: each wrapped at 120, 5 apart.
    Rect above = waitFor(text("gang.label.addAlliTip0")).screenBounds();
    // Heights grow upwards, so the gap runs from the lower edge of the line above to the top of
    // the next: if the heading's lower edge is at 200, the first hint's top is at 195. Each hint
    // then becomes the line above for the next one.
    for (int hint = 1; hint <= 4; ++hint) {
        const Rect line = waitFor(text(fmt::format("gang.label.addAlliTip{}", hint))).screenBounds();
        EXPECT_DOUBLE_EQ(line.width, 120) << hint;
        EXPECT_NEAR(above.y - line.top(), 5, 0.01) << hint;
        above = line;
    }

    tap("common.label.join");
    EXPECT_TRUE(shows("gang.label.randomJoinCheck")) << "nothing chosen is a random join";
    // Cancelling drops only the question; the panel stays open for the choice that follows.
    tap("common.label.cancel");
    // The emblems from the top: the third alliance, then the first and the second.
    tap(a<PictureButton>().in(a<ChooseAlliancesLayer>()).nth(2));
    // The third button from the top stands for the second alliance, so chosen() gives the
    // alliance's id and not the button's index.
    EXPECT_EQ(findOpen<ChooseAlliancesLayer>()->chosen(), 2);
    advance(1);
    screenshot("alliances/chosen");
    tap("common.label.join");
    EXPECT_TRUE(shows(commonText("gang.label.joinCheck", commonText("gang.label.allianceName2"))));
    const double gold = g_leadHero.golds;
    // Clears what entering the city had sent, so that the counts of 1 below belong to the join
    // alone.
    server.forgetReceived();
    // The server tells everyone of the join, the player too, who has nothing more to see of it.
    Owner heard;
    std::optional<Packet_s2c_AlliJoinNtf> joined;
    s2c_dispatch_all.listen<Packet_s2c_AlliJoinNtf>(heard,
                                                    [&](const Packet_s2c_AlliJoinNtf& notice) { joined = notice; });
    tap("common.label.ok");
    EXPECT_EQ(server.last<Packet_c2s_AlliJoin>().alliID, 2);
    EXPECT_FALSE(shows(a<ChooseAlliancesLayer>()));
    EXPECT_EQ(g_leadHero.alliance_id, 2);
    EXPECT_EQ(g_leadHero.golds, gold) << "a chosen alliance brings no gold";
    EXPECT_EQ(server.count<Packet_c2s_AlliGetMaterial>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_AlliGetTasks>(), 1);
    // Counted after the join's own tips and before the notice is awaited, so a tip raised by the
    // notice would show as a difference.
    const std::size_t tipsAfterJoining = tips.size();
    waitUntil([&] { return joined.has_value(); });
    settle();
    EXPECT_EQ(joined->characID, g_leadHero.roleid);
    EXPECT_EQ(joined->name, g_leadHero.rolename);
    EXPECT_EQ(tips.size(), tipsAfterJoining);
    EXPECT_EQ(g_leadHero.alliance_id, 2);

    openTaskWindow();
    EXPECT_TRUE(shows(commonText("gang.label.allianceName2")));
    EXPECT_TRUE(shows(containing("6400")));
    EXPECT_TRUE(shows(containing("640")));
    advance(3);
    screenshot("alliances/material");
    // The commission pays what its lines show: the prestige, and the contribution to the role and the gang.
    const int prestige = g_leadHero.prestige;
    const int points = server.player().state<sandbox::GangStanding>().points;
    const int gangTotal = gang().contris;
    tap("alliance.label.commisionReward");
    EXPECT_EQ(server.count<Packet_c2s_AlliGetMaterialReward>(), 1);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_EQ(g_leadHero.prestige, prestige + 427);
    EXPECT_EQ(server.player().state<sandbox::GangStanding>().points, points + 640);
    EXPECT_EQ(gang().contris, gangTotal + 640);
    ASSERT_TRUE(ownGang());
    // The gang's total is kept on both sides; this compares the client's copy with the server's
    // after the reward.
    EXPECT_EQ(ownGang()->iContris, gang().contris) << "the client is told of the gang's contribution";
    tap("alliance.label.commisionReward");
    // The count stays at 1: the second tap is stopped in the client and never reaches the server.
    EXPECT_EQ(server.count<Packet_c2s_AlliGetMaterialReward>(), 1) << "taken for the day";

    tap("alliance.label.task");
    EXPECT_TRUE(shows(allianceTaskText(g_leagueConfig->tasks.taskList.at(1), 100)));
    advance(3);
    screenshot("alliances/tasks");
    tap(text("alliance.label.receive").nth(0));
    EXPECT_EQ(server.last<Packet_c2s_AlliGetReward>().taskID, AllianceTask::Material);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_TRUE(shows("alliance.label.received"));
    // count1 holds the progress until the reward is taken and then this marker, so it must not be
    // read as an amount without checking for the marker first.
    EXPECT_EQ(g_allianceTaskInfo.count1, ALLIANCE_TASK_TAKEN);
    screenshot("alliances/claimed");

    // A task done beyond its goal keeps its progress in its line once its reward is received; opened again, the tab
    // tells the goal as met.
    server.player().state<sandbox::AllianceRound>().enemies = 7;
    // The seven enemies were written into the server's record behind the client's back. Leaving
    // the tab and coming back makes the client learn of them.
    tap("alliance.label.material");
    tap("alliance.label.task");
    const AllianceTaskConfig& enemies = g_leagueConfig->tasks.taskList.at(2);
    EXPECT_TRUE(shows(allianceTaskText(enemies, 7)));
    // No nth() is needed now: the material task's button already reads as received, which leaves a
    // single one to claim.
    tap(text("alliance.label.receive"));
    EXPECT_EQ(server.last<Packet_c2s_AlliGetReward>().taskID, AllianceTask::Enemies);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_TRUE(shows(allianceTaskText(enemies, 7)));
    EXPECT_EQ(countOf(text("alliance.label.received")), 2);
    EXPECT_FALSE(shows(text("alliance.label.receive")));
    tap("alliance.label.material");
    tap("alliance.label.task");
    EXPECT_TRUE(shows(allianceTaskText(enemies, ALLIANCE_TASK_TAKEN)));
}

// A task's row leads to its reward once the goal is met, and else to the alliance's own map; a task already paid does
// nothing, and while the seal is fought a row only says so.
TEST_F(AllianceJourney, ATaskRowLeadsToTheRewardOrToTheAlliancesMap) {
    enterGameAsVeteran();
    ASSERT_GE(g_leadHero.alliance_id, 1);
    // Sets the two progress counts in the client, clears the way-finding left by an earlier tap,
    // and opens a fresh task list so that its rows are drawn from these counts. The row is then
    // found by the text built from the same numbers, so the counts must be set first.
    const auto tapRow = [this](int material, int enemies, bool enemyRow) {
        g_allianceTaskInfo.count1 = material;
        g_allianceTaskInfo.count2 = enemies;
        initAutoFindWay();
        SubTaskLayer::show();
        tap("subtask.label.alianceTask");
        tap(text(enemyRow ? allianceEnemyLine() : allianceMaterialLine()).in(a<SubTaskLayer>()));
    };
    // Checks that neither the reward window nor a walk was started, then closes the list so that
    // the next tapRow() opens a new one.
    const auto expectNothing = [this] {
        EXPECT_FALSE(shows(a<AllianceTaskLayer>()));
        EXPECT_FALSE(g_autoFindWayInfo.isAutoFindCity);
        closeScreen<SubTaskLayer>();
    };
    // Each pair meets one goal exactly, 100 material or 5 enemies, and taps that task's row.
    for (const auto& [material, enemies, enemyRow] : {std::tuple{100, 0, false}, {0, 5, true}}) {
        tapRow(material, enemies, enemyRow);
        EXPECT_EQ(waitFor<AllianceTaskLayer>().openTab(), AllianceTaskLayer::Tab::Tasks);
        tapClose(a<AllianceTaskLayer>());
        closeScreen<SubTaskLayer>();
    }
    // -1 marks a reward already taken. It is below both goals, so a plain comparison with the goal
    // would wrongly send the player to the map.
    tapRow(-1, -1, false);
    expectNothing();
    tapRow(-1, -1, true);
    expectNothing();
    g_alliSeal_state = ALLIANCE_SEAL_RUNNING;
    // Four enemies are one short of the goal, which would otherwise start the walk; the running
    // seal event is what holds it back.
    tapRow(100, 4, true);
    EXPECT_TRUE(tipped("LEAGUE_85"));
    expectNothing();
    g_alliSeal_state = 0;
    const int alliance = g_leadHero.alliance_id;
    // With 4 as the alliance, a row short of its goal starts no walk. The true id is put back
    // afterwards because the last walk's destination is computed from it.
    g_leadHero.alliance_id = 4;
    tapRow(99, 0, false);
    expectNothing();
    g_leadHero.alliance_id = alliance;

    // 99 is one short of the goal of 100, so the row leads to the map instead of the reward. The
    // destination is ALLIANCE_ID_START plus the alliance's id.
    tapRow(99, 0, false);
    EXPECT_TRUE(g_autoFindWayInfo.isAutoFindCity);
    EXPECT_EQ(g_autoFindWayInfo.desCityID, ALLIANCE_ID_START + g_leadHero.alliance_id);
    EXPECT_EQ(g_autoFindWayInfo.desNPCID, 0) << "no one is sought there";
    waitUntil([] { return g_leadHero.map_id == ALLIANCE_ID_START + g_leadHero.alliance_id; }, 30);
}

TEST_BOTH_EDITIONS(AllianceJourney, ARandomJoinBringsGold) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().alliance_id = 0;
    enterGame();
    ASSERT_TRUE(shows(a<ChooseAlliancesLayer>()));
    const double gold = g_leadHero.golds;
    tap(picture("UI/342.png"));
    EXPECT_TRUE(shows("gang.label.randomJoinCheck"));
    tap("common.label.ok");
    // The client asks for no particular alliance; the server picks one, so the test can only hold
    // the result to the range 1 to 3.
    EXPECT_EQ(server.last<Packet_c2s_AlliJoin>().alliID, ANY_ALLIANCE);
    EXPECT_GE(g_leadHero.alliance_id, 1);
    EXPECT_LE(g_leadHero.alliance_id, 3);
    EXPECT_EQ(g_leadHero.golds, gold + 100);
    EXPECT_FALSE(shows(a<ChooseAlliancesLayer>()));
}

TEST_BOTH_EDITIONS(AllianceJourney, AGangMemberLeavesOnlyWithTheGangAndTheExitIsPricedByEarlierOnes) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    // Must come before the window opens, since opening it already asks for the material.
    server.ignore<Packet_c2s_AlliGetMaterial>();
    openTaskWindow();
    advance(11);
    tap("gang.label.quite");
    EXPECT_FALSE(tipped("gang.tip.quite1")) << "nothing is offered before a material reply has told the exits";
    server.restore<Packet_c2s_AlliGetMaterial>();
    // Changing tabs asks for the material again, and this time the reply arrives with the number
    // of earlier exits.
    tap("alliance.label.task");
    tap("alliance.label.material");
    tap("gang.label.quite");
    EXPECT_TRUE(tipped("gang.tip.quite1"));

    g_leadHero.iGangId = 0;
    // The gang is removed on both sides: the client refuses the exit by its own copy, and the
    // server judges the request by its record.
    record().iGangId = 0;
    // The tab opened again keeps the exits that the window was told, also when its own reply fails to come.
    server.ignore<Packet_c2s_AlliGetMaterial>();
    tap("alliance.label.task");
    tap("alliance.label.material");
    advance(11);
    tap("gang.label.quite");
    EXPECT_TRUE(shows(commonText("gang.tip.quite", "", "500"))) << "one earlier exit";
    tap("common.text.yes");
    EXPECT_EQ(server.count<Packet_c2s_AlliExit>(), 1);
    EXPECT_EQ(g_leadHero.alliance_id, 0);
    EXPECT_FALSE(shows(a<AllianceTaskLayer>())) << "the city reloads";
}

// The alliances' opening offers the pick panel, once its popup is acknowledged, to a role without an alliance or still
// waiting for the gang's, whatever its gang.
TEST_F(AllianceJourney, TheAlliancesOpeningOffersThePickToEveryoneWithoutOne) {
    enterAsMember();
    // Entering the city has already opened a panel for this member. It is closed so that one found
    // in the loop can only come from the announcement.
    ChooseAlliancesLayer::closeOpen();
    for (const int alliance : {ALLIANCE_NOT_CHOSEN, 0, 1}) {
        SCOPED_TRACE(alliance);
        g_leadHero.alliance_id = alliance;
        functionAnnounced.emit(FunctionAnnouncement{GameFunction::League, "League", "UI/HD038_2.png", {}});
        tap(text("common.label.ok").in(a<FuncOpenTipLayer>()));
        waitUntilGone(a<FuncOpenTipLayer>());
        const ChooseAlliancesLayer* panel = findOpen<ChooseAlliancesLayer>();
        // Both 0 and ALLIANCE_NOT_CHOSEN count as having no alliance; with 1 the pointer must be
        // null.
        ASSERT_EQ(panel != nullptr, alliance <= 0);
        if (panel) {
            // The same member would be met by the follow or wait panel on entering the city; the
            // opening offers him the free pick.
            EXPECT_EQ(panel->kind(), ChooseAlliancesLayer::Kind::Pick);
        }
        ChooseAlliancesLayer::closeOpen();
    }
}

TEST_BOTH_EDITIONS(AllianceJourney, AMemberFollowsTheGangIntoItsAlliance) {
    enterAsMember();
    ASSERT_TRUE(shows(a<ChooseAlliancesLayer>()));
    // The sandbox gang already belongs to the first alliance, so the member is offered that one
    // and no choice of his own.
    EXPECT_EQ(findOpen<ChooseAlliancesLayer>()->kind(), ChooseAlliancesLayer::Kind::Follow);
    EXPECT_TRUE(shows(joinWords({commonText("gang.label.ownerSelAlli"), commonText("gang.label.allianceName1")})));
    advance(3);
    screenshot("alliances/follow");
    tap("gang.label.follow");
    tap("common.label.ok");
    EXPECT_EQ(server.count<Packet_c2s_AlliJoinFollow>(), 1);
    EXPECT_EQ(g_leadHero.alliance_id, 1);
    EXPECT_FALSE(shows(a<ChooseAlliancesLayer>()));
}

TEST_BOTH_EDITIONS(AllianceJourney, AMemberWaitsForTheChairmanOrLeavesTheGang) {
    for (const int none : {-1, 0}) {
        // Set before the member logs in, as the panel's kind is decided by what the gang has then.
        // Both -1 and 0 stand for a gang without an alliance.
        gang().alliance = none;
        enterAsMember();
        ASSERT_TRUE(shows(a<ChooseAlliancesLayer>()));
        EXPECT_EQ(findOpen<ChooseAlliancesLayer>()->kind(), ChooseAlliancesLayer::Kind::Wait) << none;
        // Only the first round logs out. The second stays in the game, and the rest of the test
        // goes on from its open panel.
        if (none != 0) quit();
    }
    advance(3);
    screenshot("alliances/wait");
    tap("gang.label.wait");
    // Waiting is remembered as a value of its own, distinct from having just left or never joined,
    // and it is why no pick panel opens at the end, when the player has no gang either.
    EXPECT_EQ(g_leadHero.alliance_id, ALLIANCE_NOT_CHOSEN);
    EXPECT_FALSE(shows(a<ChooseAlliancesLayer>()));

    // Asked again when the city is next built; leaving the gang takes the panel away.
    enterGame();
    ASSERT_TRUE(shows(a<ChooseAlliancesLayer>()));
    tap("gang.label.notWait");
    EXPECT_EQ(server.count<Packet_C2S_gangExit>(), 1);
    EXPECT_EQ(g_leadHero.iGangId, 0);
    EXPECT_FALSE(shows(a<ChooseAlliancesLayer>())) << "still waiting: no pick panel either";
}

}  // namespace
}  // namespace ink::test
