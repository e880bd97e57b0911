#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/state/DriftStore.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using DriftReplies = StateTest;

DriftTeamInfo teamOf(std::string id, int members) {
    return {.team_id = std::move(id), .member_count = static_cast<std::int8_t>(members), .teamer = {.name = "lead"}};
}

Packet_S2C_DriftWarEntryResult chunkOf(int offset, bool last, std::vector<DriftTeamInfo> teams, int scene = 1) {
    Packet_S2C_DriftWarEntryResult chunk;
    chunk.header = {.is_end = static_cast<std::int8_t>(last), .offset = offset};
    chunk.data.scene_id = scene;
    chunk.data.buy_count = static_cast<std::int16_t>(offset + 1);
    chunk.data.teams = std::move(teams);
    return chunk;
}

// A first chunk replaces the scene; a later one adds its teams and nothing else.
// Only the first chunk of an asked-for entry opens the lobby, which may not be running yet when the next one comes.
TEST_F(DriftReplies, TheEntryGathersItsChunksAndAFirstOneStartsAnew) {
    int opened = 0;
    driftLobbyWanted.connect(listener, [&] { ++opened; });
    s2c_dispatch_all.deliver(chunkOf(0, true, {teamOf("old", 1)}, 2));
    EXPECT_EQ(opened, 0) << "nobody asked to enter";
    ASSERT_TRUE(driftRequests.entering.begin(1));
    s2c_dispatch_all.deliver(chunkOf(0, false, {teamOf("a", 1), teamOf("b", 2)}));
    s2c_dispatch_all.deliver(chunkOf(2, true, {teamOf("c", 3)}));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(driftRequests.entering.isWaiting());
    ASSERT_EQ(driftData.teams.size(), 3u);
    EXPECT_EQ(driftData.teams[2].team_id, "c");
    EXPECT_EQ(driftData.buy_count, 1) << "the later chunk's counts are not taken";
    EXPECT_FALSE(findDriftTeam("old"));
    EXPECT_EQ(driftTeamCountOf(1), 3);
}

// The replies of a run move the raft only while it runs; the end's cultivation is the role's whatever is open.
TEST_F(DriftReplies, TheRunsNoticesActOnlyWhileTheRunIsOn) {
    const int before = g_leadHero.xiuwei;
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarStartNtf{"t", {{.npc_id = 4}}});
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarEndNtf{.xiuwei = 30});
    EXPECT_FALSE(driftRun);
    EXPECT_EQ(g_leadHero.xiuwei, before + 30);
    EXPECT_EQ(g_getxiuwei, 30);

    s2c_dispatch_all.deliver(Packet_S2C_DriftWarReadyResult{DriftResult::Done, {}});
    EXPECT_FALSE(driftRun) << "nobody asked to be ready";
    ASSERT_TRUE(driftRequests.readying.begin(true));
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarReadyResult{DriftResult::Done, {}});
    ASSERT_TRUE(isDriftRunOn());
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarStartNtf{"t", {{.npc_id = 4}, {.npc_id = 5}}});
    Packet_S2C_DriftWarFightResult won{DriftResult::Done};
    won.fight = {.battle_result = DriftBattleResult::NpcFell, .role_score = 10, .npc_id = 4};
    s2c_dispatch_all.deliver(won);
    EXPECT_EQ(driftRun->monsters.size(), 1u);
    EXPECT_EQ(driftRun->ownScore, 10);

    g_leadHero.drift_rest_income = 2;
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarEndNtf{.self_score = 10, .xiuwei = 20});
    EXPECT_TRUE(driftRun->isEnded());
    // A late exit notice after the end changes nothing more.
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarExitNtf{10, 0, 20});
    EXPECT_EQ(g_leadHero.xiuwei, before + 50);
    EXPECT_EQ(g_leadHero.drift_rest_income, 2);
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarNpcFlushNtf{{{.npc_id = 9}}});
    EXPECT_EQ(driftRun->monsters.size(), 1u);
}

TEST_F(DriftReplies, AnIncomePurchaseAddsATimeByWhatPaidForIt) {
    struct Case {
        DriftIncomeResult result;
        int restAfter;
        double goldAfter;
    };
    for (const Case& at : {Case{DriftIncomeResult::Bought, 4, 50}, Case{DriftIncomeResult::PaidWithTicket, 4, 100},
                           Case{DriftIncomeResult::TooLittleGold, 3, 100}}) {
        SCOPED_TRACE(static_cast<int>(at.result));
        g_leadHero.golds = 100;
        g_leadHero.drift_rest_income = 3;
        s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyIncomeResult{at.result, 50});
        EXPECT_EQ(g_leadHero.drift_rest_income, at.restAfter);
        EXPECT_EQ(g_leadHero.golds, at.goldAfter);
    }
}

using DriftWithSandbox = Journey;

// The called team may come in any chunk: the join waits for the last one. A full or missing team gets the tip.
TEST_F(DriftWithSandbox, AChatCallJoinsItsTeamOnceTheWholeSceneHasArrived) {
    enterGame();
    g_leadHero.level = 20;
    struct Case {
        std::string team;
        int joins;
    };
    // The sandbox sends two teams a chunk: "lin0001" comes in the second, and "lin0002" is full.
    for (const Case& at : {Case{"lin0001", 1}, Case{"lin0002", 0}, Case{"gone", 0}}) {
        SCOPED_TRACE(at.team);
        server.forgetReceived();
        chatCallTeamId = at.team;
        ASSERT_TRUE(driftRequests.entering.begin(1));
        send(Packet_C2S_DriftWarEntry{1});
        settle();
        advance(0.3);
        EXPECT_EQ(server.count<Packet_C2S_DriftWarJoinTeam>(), at.joins);
        if (at.joins) {
            EXPECT_EQ(server.last<Packet_C2S_DriftWarJoinTeam>().team.id, at.team);
        } else {
            EXPECT_TRUE(tipped("drift.label.teamNotExist"));
        }
        EXPECT_FALSE(chatCallTeamId);
    }
}

}  // namespace
}  // namespace ink::test
