#include <memory>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/state/DriftStore.h"
#include "game/state/MapCrowd.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using DriftReplies = StateTest;

DriftTeamInfo teamOf(std::string id, int members) {
    return {.team_id = std::move(id), .member_count = static_cast<std::int8_t>(members), .teamer = {.name = "lead"}};
}

/// The lobby that sends a go, open for the whole run of the tests.
Asker openLobby() {
    static Owner* const lobby = new Owner;
    return Asker(*lobby);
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
// Only the first chunk of an asked-for entry opens the lobby, which may not be running yet when the next one comes,
// and the lobby starts without the own team or the team looked at of an earlier visit or run.
TEST_F(DriftReplies, TheEntryGathersItsChunksAndAFirstOneStartsAnew) {
    int opened = 0;
    driftLobbyWanted.connect(listener, [&] { ++opened; });
    driftTeam = DriftOwnTeam{.team_id = "mine"};
    driftQueriedTeam = DriftOwnTeam{.team_id = "looked at"};
    s2c_dispatch_all.deliver(chunkOf(0, true, {teamOf("old", 1)}, 2));
    EXPECT_EQ(opened, 0) << "nobody asked to enter";
    EXPECT_TRUE(driftTeam) << "an entry that nobody asked for forgets nothing";
    EXPECT_FALSE(findDriftTeam("old")) << "and books nothing";
    ASSERT_TRUE(askDriftScene(1));
    s2c_dispatch_all.deliver(chunkOf(0, false, {teamOf("a", 1), teamOf("b", 2)}));
    EXPECT_FALSE(driftTeam) << "the lobby starts without the team of an earlier visit";
    EXPECT_FALSE(driftQueriedTeam);
    driftTeam = DriftOwnTeam{.team_id = "a"};
    s2c_dispatch_all.deliver(chunkOf(2, true, {teamOf("c", 3)}));
    EXPECT_TRUE(driftTeam) << "only a first chunk starts anew";
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(driftRequests.entering.isWaiting());
    ASSERT_EQ(driftData.teams.size(), 3u);
    EXPECT_EQ(driftData.teams[2].team_id, "c");
    EXPECT_EQ(driftData.buy_count, 1) << "the later chunk's counts are not taken";
}

// While an entry waits for its answer, another river's ask sends nothing and leaves the river and the call by which
// that answer is read as they were.
TEST_F(DriftReplies, AnAskWhileAnEntryWaitsChangesNeitherTheRiverNorTheCall) {
    ASSERT_TRUE(askDriftScene(1));
    EXPECT_FALSE(askDriftScene(2, "called"));
    EXPECT_EQ(sceneId, 1);
    ASSERT_TRUE(driftRequests.entering.peek());
    EXPECT_FALSE(driftRequests.entering.peek()->calledTeam);
}

// An entry whose answer is late lets the player pick another river once its time-out has passed. The late answer is
// taken by its own entry and shows nothing, nor answers the chat call that the newer entry carries; the newer answer
// opens the lobby on its river and answers the call. An entry that never got its answer is in nobody's way.
TEST_F(DriftReplies, ALateEntryAnswerForAnotherRiverShowsNothingAndTheChosenOnesAnswersTheCall) {
    int opened = 0, refused = 0;
    driftLobbyWanted.connect(listener, [&] { ++opened; });
    driftCallRefused.connect(listener, [&] { ++refused; });
    ASSERT_TRUE(askDriftScene(2));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(askDriftScene(3, "called"));
    s2c_dispatch_all.deliver(chunkOf(0, true, {teamOf("late", 1)}, 2));
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(findDriftTeam("late")) << "the river left shows none of its teams";
    EXPECT_EQ(refused, 0) << "the call waits for the answer of its own entry";
    s2c_dispatch_all.deliver(chunkOf(0, false, {teamOf("other", 2)}, 3));
    EXPECT_EQ(refused, 0);
    s2c_dispatch_all.deliver(chunkOf(1, true, {teamOf("called", DRIFT_TEAM_FULL)}, 3));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(driftData.scene_id, 3);
    EXPECT_EQ(driftData.teams.size(), 2u);
    EXPECT_EQ(refused, 1) << "the called team is full";
    EXPECT_FALSE(driftRequests.entering.peek()) << "each answer took its own entry";

    // The answer to an entry never came: the next one, for another river, is answered all the same.
    ASSERT_TRUE(askDriftScene(4));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(askDriftScene(3));
    s2c_dispatch_all.deliver(chunkOf(0, true, {}, 3));
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(driftData.teams.empty());
}

// A team request that the server refuses changes nothing and says nothing.
TEST_F(DriftReplies, ARefusedTeamRequestChangesNothingAndSaysNothing) {
    driftData.teams = {teamOf("a", 2)};
    driftTeam = DriftOwnTeam{.team_id = "a", .members = {ownDriftMember()}};
    driftQueriedTeam = DriftOwnTeam{.team_id = "b"};
    driftPickedTeam = "b";
    ASSERT_TRUE(driftRequests.kicking.begin(7));
    ASSERT_TRUE(driftRequests.readying.begin(openLobby()));
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarQueryTeamsInfoResult{{.result = DriftResult::Refused}});
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarCreateTeamResult{DriftResult::Refused, "c"});
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarJoinTeamResult{{.result = DriftResult::Refused}});
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarLeaveTeamResult{DriftResult::Refused});
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarKickOutResult{DriftResult::Refused});
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarReadyResult{.result = static_cast<DriftResult>(2)});
    EXPECT_TRUE(tips.empty());
    ASSERT_TRUE(driftTeam);
    EXPECT_EQ(driftTeam->team_id, "a");
    EXPECT_EQ(driftTeam->members.size(), 1u);
    EXPECT_EQ(driftQueriedTeam->team_id, "b");
    EXPECT_EQ(driftData.teams.front().member_count, 2);
    EXPECT_FALSE(driftRun);
}

// A go answered only after the player gave up the wait and left its lobby for the map takes nobody on the raft; a
// go of a lobby still open does.
TEST_F(DriftReplies, AGoWhoseLobbyClosedOpensNoRaft) {
    int wanted = 0;
    driftRaftWanted.connect(listener, [&wanted] { ++wanted; });
    {
        Owner closedLobby;
        ASSERT_TRUE(driftRequests.readying.begin(Asker(closedLobby)));
    }
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarReadyResult{DriftResult::Done, {}});
    EXPECT_FALSE(driftRun);
    EXPECT_EQ(wanted, 0);
    ASSERT_TRUE(driftRequests.readying.begin(openLobby()));
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarReadyResult{DriftResult::Done, {}});
    EXPECT_TRUE(isDriftRunOn());
    EXPECT_EQ(wanted, 1);
}

// The leader's go takes every member on the raft, also one who sent none, while he is in the team; the run's end
// leaves the team, and a go that comes after it takes him nowhere.
TEST_F(DriftReplies, TheLeadersGoTakesAMemberOfTheTeam) {
    const Packet_S2C_DriftWarReadyResult go{DriftResult::Done,
                                            {{.member = {.role_id = 5}}, {.member = ownDriftMember()}}};
    s2c_dispatch_all.deliver(go);
    EXPECT_FALSE(driftRun) << "the player is in no team";
    driftTeam = DriftOwnTeam{.team_id = "a", .members = {{.role_id = 5}, ownDriftMember()}};
    s2c_dispatch_all.deliver(go);
    ASSERT_TRUE(isDriftRunOn());
    EXPECT_EQ(driftRun->members.size(), 2u);
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarExitNtf{});
    EXPECT_FALSE(driftTeam);
    s2c_dispatch_all.deliver(go);
    EXPECT_FALSE(driftRun);
}

// A go sent again after its time-out is answered twice: a refusal of the first leaves the second to take the team on
// its raft, and an answer that nothing asked for starts nothing.
TEST_F(DriftReplies, AGoSentAgainIsBookedByEachAnswer) {
    int runs = 0;
    Owner listener;
    driftRunChanged.connect(listener, [&runs] { ++runs; });
    sendAgainAfterTheTimeOut({.what = "a go",
                              .send = [](bool) { return driftRequests.readying.begin(openLobby()); },
                              .answer =
                                  [](bool later) {
                                      s2c_dispatch_all.deliver(
                                          later
                                              ? Packet_S2C_DriftWarReadyResult{DriftResult::Done, {}}
                                              : Packet_S2C_DriftWarReadyResult{.result = static_cast<DriftResult>(2)});
                                  },
                              .expectBoth =
                                  [&] {
                                      EXPECT_TRUE(isDriftRunOn()) << "the second answer takes the team on";
                                      EXPECT_EQ(runs, 1);
                                  }});
}

// A kick of another member sent after the last one's time-out is answered as well: each answer takes off the member
// that its own kick named, and a refused one leaves its member in the team.
TEST_F(DriftReplies, AKickSentAgainAfterItsTimeOutTakesOffTheMemberOfEachAnswer) {
    const DriftTeamMember first{.role_id = 7, .name = "first"}, second{.role_id = 8, .name = "second"};
    driftTeam = DriftOwnTeam{.team_id = "a", .members = {ownDriftMember(), first, second}};
    ASSERT_TRUE(driftRequests.kicking.begin(7));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(driftRequests.kicking.begin(8));
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarKickOutResult{DriftResult::Done});
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarKickOutResult{DriftResult::Refused});
    ASSERT_EQ(driftTeam->members.size(), 2u);
    EXPECT_EQ(driftTeam->members[1].role_id, 8);
}

// Out of a team that others stay in, by leaving it or by the leader's kick, the player goes on looking at it with
// them; a team left empty, or the looked-at team's end, leaves none chosen.
TEST_F(DriftReplies, ThePlayerOutOfATeamLooksAtItWhileOthersStayInIt) {
    const DriftTeamMember mate{.role_id = 77, .level = 50, .name = "mate"};
    for (const bool kicked : {false, true}) {
        SCOPED_TRACE(kicked ? "kicked" : "left");
        driftData.teams = {teamOf("a", 2)};
        driftTeam = DriftOwnTeam{.team_id = "a", .members = {mate, ownDriftMember()}};
        if (kicked) {
            Packet_S2C_DriftWarKickOutNtf notice;
            notice.member_id = g_leadHero.roleid;
            s2c_dispatch_all.deliver(notice);
        } else {
            s2c_dispatch_all.deliver(Packet_S2C_DriftWarLeaveTeamResult{DriftResult::Done});
        }
        EXPECT_FALSE(driftTeam);
        EXPECT_EQ(driftPickedTeam, "a");
        ASSERT_TRUE(driftQueriedTeam);
        ASSERT_EQ(driftQueriedTeam->members.size(), 1u);
        EXPECT_EQ(driftQueriedTeam->members.front().name, "mate");
        EXPECT_EQ(driftData.teams.front().member_count, 1);
        EXPECT_TRUE(tips.empty());
    }
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarDecNtf{"other"});
    EXPECT_EQ(driftPickedTeam, "a") << "another team's end";
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarDecNtf{"a"});
    EXPECT_TRUE(driftPickedTeam.empty());
    EXPECT_FALSE(driftQueriedTeam);
    EXPECT_TRUE(driftData.teams.empty());

    driftData.teams = {teamOf("alone", 1)};
    driftTeam = DriftOwnTeam{.team_id = "alone", .members = {ownDriftMember()}};
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarLeaveTeamResult{DriftResult::Done});
    EXPECT_TRUE(driftPickedTeam.empty()) << "a team left empty";
    EXPECT_FALSE(driftQueriedTeam);
}

// A kick sent again after the last one's time-out is answered twice, in order: each answer takes off the member that
// its own kick named, and an answer to no kick takes off nobody.
TEST_F(DriftReplies, EachKickAnswerTakesOffTheMemberItsKickNamed) {
    const DriftTeamMember first{.role_id = 7, .name = "first"}, second{.role_id = 8, .name = "second"};
    driftData.teams = {teamOf("mine", 3)};
    driftTeam = DriftOwnTeam{.team_id = "mine", .members = {ownDriftMember(), first, second}};
    ASSERT_TRUE(driftRequests.kicking.begin(first.role_id));
    EXPECT_FALSE(driftRequests.kicking.begin(second.role_id)) << "one kick waits at a time";
    Clock::advance(REPLY_TIMEOUT);
    ASSERT_TRUE(driftRequests.kicking.begin(second.role_id));

    s2c_dispatch_all.deliver(Packet_S2C_DriftWarKickOutResult{DriftResult::Done});
    ASSERT_EQ(driftTeam->members.size(), 2u);
    EXPECT_EQ(driftTeam->members.back().name, "second") << "the first answer is the first kick's";
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarKickOutResult{DriftResult::Done});
    ASSERT_EQ(driftTeam->members.size(), 1u);
    EXPECT_EQ(driftData.teams.front().member_count, 1);
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarKickOutResult{DriftResult::Done});
    EXPECT_EQ(driftTeam->members.size(), 1u) << "an answer to no kick";
}

// A team made has its row in the river's list at once, led by the player; the river's notice of it adds no second.
TEST_F(DriftReplies, ATeamMadeHasItsRowAtOnce) {
    driftData.teams = {teamOf("a", 2)};
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarCreateTeamResult{DriftResult::Done, "mine"});
    ASSERT_EQ(driftData.teams.size(), 2u);
    EXPECT_EQ(driftData.teams.back().team_id, "mine");
    EXPECT_EQ(driftData.teams.back().member_count, 1);
    EXPECT_EQ(driftData.teams.back().teamer.role_id, g_leadHero.roleid);
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarTeamAddNtf{"mine", ownDriftMember()});
    EXPECT_EQ(driftData.teams.size(), 2u);
}

// The join that fills the own team tells a start-when-full, whoever holds it; one short of full tells nothing.
TEST_F(DriftReplies, TheJoinThatFillsTheTeamTellsTheStartWhenFull) {
    int filled = 0;
    driftTeamFilled.connect(listener, [&] { ++filled; });
    driftTeam = DriftOwnTeam{.team_id = "a", .members = {{.role_id = 5}}};
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarJoinTeamNtf{{.role_id = 6}});
    EXPECT_EQ(filled, 0);
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarJoinTeamNtf{{.role_id = 7}});
    EXPECT_EQ(filled, 1);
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
    ASSERT_TRUE(driftRequests.readying.begin(openLobby()));
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarReadyResult{DriftResult::Done, {}});
    ASSERT_TRUE(isDriftRunOn());
    // A wave before the start is not among the raft's bandits once the start names them.
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarNpcFlushNtf{{{.npc_id = 8}}});
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarStartNtf{"t", {{.npc_id = 4}, {.npc_id = 5}}});
    EXPECT_FALSE(driftRun->monsters.contains(8));
    // The river shows no scene of the map: the crowd of the map left for the raft stays as it was, though the role's
    // map and floor follow the server.
    const auto sceneBefore = mapCrowd.scene;
    const int serversMap = g_leadHero.map_id + 7;
    s2c_dispatch_all.deliver(Packet_S2C_MapSceneInfoNtf{.sceneId = serversMap, .floorId = 2});
    EXPECT_EQ(mapCrowd.scene ? mapCrowd.scene->sceneId : -1, sceneBefore ? sceneBefore->sceneId : -1);
    EXPECT_EQ(g_leadHero.map_id, serversMap);
    EXPECT_EQ(g_leadHero.floor_id, 2);
    Packet_S2C_DriftWarFightResult won{DriftResult::Done};
    won.fight = {
        .battle_result = DriftBattleResult::NpcFell, .role_id = g_leadHero.roleid, .role_score = 10, .npc_id = 4};
    s2c_dispatch_all.deliver(won);
    EXPECT_EQ(driftRun->monsters.size(), 1u);
    EXPECT_EQ(driftKillScore(g_leadHero.roleid), 10);

    g_leadHero.drift_rest_income = 2;
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarEndNtf{.self_score = 10, .xiuwei = 20});
    EXPECT_TRUE(driftRun->isEnded());
    // A late exit notice after the end changes nothing more.
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarExitNtf{10, 0, 20});
    EXPECT_EQ(g_leadHero.xiuwei, before + 50);
    EXPECT_EQ(g_leadHero.drift_rest_income, 2);
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarNpcFlushNtf{{{.npc_id = 9}}});
    EXPECT_EQ(driftRun->monsters.size(), 1u);

    // Leaving the ended run takes one of the paid runs and ends it.
    leaveEndedDriftRun();
    EXPECT_FALSE(driftRun);
    EXPECT_EQ(g_leadHero.drift_rest_income, 1);
}

/// A run of the lead role and a mate, with a bandit, a wave's assassin, a called one and the golden one on the raft.
void startRunWithMate(std::int64_t mate) {
    ASSERT_TRUE(driftRequests.readying.begin(openLobby()));
    Packet_S2C_DriftWarReadyResult ready{DriftResult::Done, {}};
    ready.members = {{.member = {.role_id = g_leadHero.roleid, .name = "me"}},
                     {.member = {.role_id = mate, .name = "mate"}}};
    s2c_dispatch_all.deliver(ready);
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarStartNtf{
        "t", {{.npc_id = 1, .model_id = 10801}, {.npc_id = 2, .model_id = 56201}, {.npc_id = 3, .model_id = 57201}}});
    s2c_dispatch_all.deliver(
        Packet_S2C_DriftWarCallAssassinNtf{"s1", g_leadHero.roleid, {.npc_id = 4, .model_id = 51201}});
}

// A fat assassin scores for whoever called it and for nobody when it came with a wave; any other NPC, the golden
// assassin among them, scores for its fighter, whatever the fight's end. Only the own fights join the reports.
TEST_F(DriftReplies, AFightsScoreGoesToTheFighterOrToTheAssassinsCaller) {
    constexpr std::int64_t MATE = 77;
    startRunWithMate(MATE);
    std::vector<DriftFightBooked> shown;
    driftFightShown.connect(listener, [&](const DriftFightBooked& booked) { shown.push_back(booked); });
    struct Case {
        std::int64_t fighter;
        std::int32_t npc;
        DriftBattleResult end;
        std::int32_t ownAfter, mateAfter;
    };
    for (const Case& at :
         {Case{MATE, 4, DriftBattleResult::BothFell, 50, 0}, Case{MATE, 2, DriftBattleResult::NpcFell, 50, 0},
          Case{MATE, 3, DriftBattleResult::NpcFell, 50, 50},
          Case{g_leadHero.roleid, 1, DriftBattleResult::RoleFell, 100, 50}}) {
        SCOPED_TRACE(at.npc);
        Packet_S2C_DriftWarFightNtf notice;
        notice.fight = {.battle_result = at.end, .role_id = at.fighter, .role_score = 50, .npc_id = at.npc};
        s2c_dispatch_all.deliver(notice);
        EXPECT_EQ(driftKillScore(g_leadHero.roleid), at.ownAfter);
        EXPECT_EQ(driftKillScore(MATE), at.mateAfter);
    }
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].scorer, g_leadHero.roleid);
    EXPECT_FALSE(shown[1].scorer) << "a wave's assassin";
    EXPECT_TRUE(driftRun->monsters.contains(1)) << "the bandit that felled its fighter stays";
    ASSERT_EQ(driftRun->reports.size(), 1u);
    EXPECT_EQ(driftRun->reports[0].battle_result, DriftBattleResult::RoleFell);
    EXPECT_FALSE(driftRun->reports[0].npcName.empty());
    EXPECT_EQ(driftPlaceOf(g_leadHero.roleid), 1);
    EXPECT_EQ(rankedDriftMembers()[1].member.role_id, MATE);
}

// Walks and stops of the raft's members, of this server or another, are booked in the run for the raft to show; a
// role that is not on the raft, or a notice after the run's end, changes nothing.
TEST_F(DriftReplies, TheMembersWalksAndStopsAreBookedWhileTheRunIsOn) {
    constexpr std::int64_t MATE = 77;
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleRemoteMove{"s2", MATE, 1, 2, 3, 4});
    EXPECT_FALSE(driftRun);
    startRunWithMate(MATE);
    std::vector<std::int64_t> walked;
    driftMateWalked.connect(listener, [&](std::int64_t roleId) { walked.push_back(roleId); });

    s2c_dispatch_all.deliver(Packet_S2C_MapRoleRemoteMove{"s2", MATE, 500, 600, 700, 560});
    ASSERT_TRUE(driftRun->walks.contains(MATE));
    EXPECT_EQ(driftRun->walks[MATE].toX, 700);
    EXPECT_FALSE(driftRun->walks[MATE].stops);
    EXPECT_EQ(driftRun->members[1].x, 700) << "a figure made later stands where the walk leads";
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleRemoteMoveStop{"s2", MATE, 650, 580});
    EXPECT_TRUE(driftRun->walks[MATE].stops);
    EXPECT_EQ(driftRun->walks[MATE].fromX, 650);
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleMove{g_leadHero.roleid, 400, 550, 450, 560, 0});
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleMoveStop{g_leadHero.roleid, 450, 560, 0});
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleRemoteMove{"s2", 999, 1, 2, 3, 4});
    EXPECT_EQ(walked, (std::vector<std::int64_t>{MATE, MATE, g_leadHero.roleid, g_leadHero.roleid}));
    EXPECT_FALSE(driftRun->walks.contains(999));
    // A mate of the player's own server walks by the map's notices, which the map left for the raft does not hear.
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleMove{MATE, 650, 580, 600, 590, 250});
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleMoveStop{MATE, 600, 590, 0});
    EXPECT_EQ(walked.size(), 6u);
    EXPECT_EQ(driftRun->walks[MATE].fromX, 600);
    EXPECT_FALSE(mapCrowd.figures.contains(MATE));
    EXPECT_FALSE(mapCrowd.figures.contains(g_leadHero.roleid));

    s2c_dispatch_all.deliver(Packet_S2C_DriftWarEndNtf{});
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleRemoteMove{"s2", MATE, 1, 2, 3, 4});
    EXPECT_EQ(walked.size(), 6u);
    EXPECT_EQ(driftRun->walks[MATE].fromX, 600);
    s2c_dispatch_all.deliver(Packet_S2C_MapRoleMove{MATE, 1, 2, 3, 4, 0});
    EXPECT_TRUE(mapCrowd.figures.contains(MATE)) << "the run over, the map's walks are the map's again";
}

// Every fifth call raises the assassin's price by its base; a refused call raises nothing and says why.
TEST_F(DriftReplies, TheAssassinsPriceRisesWithTheCallsAndARefusalSaysWhy) {
    EXPECT_EQ(driftGrowPrice(), 25);
    EXPECT_EQ(driftAssassinPrice(0), 50);
    EXPECT_EQ(driftAssassinPrice(4), 50);
    EXPECT_EQ(driftAssassinPrice(5), 100);
    EXPECT_EQ(driftAssassinPrice(10), 150);
    startRunWithMate(5);
    const auto call = [](DriftResult result, double gold = 0) {
        ASSERT_TRUE(driftRequests.callingAssassin.begin(openLobby()));
        s2c_dispatch_all.deliver(Packet_S2C_DriftWarCallAssassinResult{result, gold});
    };
    g_leadHero.golds = 60;
    call(DriftResult::Done, 10);
    EXPECT_EQ(driftRun->callFatTimes, 1);
    EXPECT_EQ(g_leadHero.golds, 10);
    call(DriftResult::Refused);
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    g_leadHero.golds = 500;
    call(DriftResult::Refused);
    EXPECT_TRUE(tipped("drift.label.cannotcallFat"));
    EXPECT_EQ(driftRun->callFatTimes, 1);
    // A refusal once the raft that called has closed is told nowhere.
    tips.clear();
    auto raft = std::make_unique<Owner>();
    ASSERT_TRUE(driftRequests.callingAssassin.begin(Asker(*raft)));
    raft.reset();
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarCallAssassinResult{DriftResult::Refused});
    EXPECT_TRUE(tips.empty());
}

// A call sent again after its time-out is answered twice: each answer books its own call, and one to no call none.
TEST_F(DriftReplies, AnAssassinCalledAgainIsBookedByEachAnswer) {
    startRunWithMate(5);
    sendAgainAfterTheTimeOut({.what = "assassin",
                              .send = [](bool) { return driftRequests.callingAssassin.begin(openLobby()); },
                              .answer =
                                  [](bool later) {
                                      s2c_dispatch_all.deliver(Packet_S2C_DriftWarCallAssassinResult{
                                          DriftResult::Done, later ? 40.0 : 90.0});
                                  },
                              .expectBoth =
                                  [] {
                                      EXPECT_EQ(driftRun->callFatTimes, 2);
                                      EXPECT_EQ(g_leadHero.golds, 40);
                                  }});
}

TEST_F(DriftReplies, ABoostsRefusalSaysWhy) {
    struct Case {
        double gold;
        int restIncome;
        std::string tip;
    };
    for (const Case& at : {Case{10, 3, "common.label.notEnoughGold"}, Case{100, 0, "drift.label.cannotjili"},
                           Case{100, 2, "drift.label.jiliOver"}}) {
        SCOPED_TRACE(at.tip);
        g_leadHero.golds = at.gold;
        g_leadHero.drift_rest_income = at.restIncome;
        ASSERT_TRUE(driftRequests.boosting.begin(openLobby()));
        s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyGrowResult{DriftResult::Refused, 0});
        EXPECT_TRUE(tipped(at.tip));
        EXPECT_EQ(g_leadHero.golds, at.gold);
    }
    // A refusal once the raft that asked has closed is told nowhere; an answer to no boost books nothing.
    tips.clear();
    auto raft = std::make_unique<Owner>();
    ASSERT_TRUE(driftRequests.boosting.begin(Asker(*raft)));
    raft.reset();
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyGrowResult{DriftResult::Refused, 0});
    EXPECT_TRUE(tips.empty());
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyGrowResult{DriftResult::Done, 75});
    EXPECT_EQ(g_leadHero.golds, 100);
    ASSERT_TRUE(driftRequests.boosting.begin(openLobby()));
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyGrowResult{DriftResult::Done, 75});
    EXPECT_TRUE(tipped("drift.label.costjili"));
    EXPECT_EQ(g_leadHero.golds, 75);
}

// A tap off the raft is pulled onto its deck: first to the band's height, then inside its two slanting edges.
TEST(DriftDeck, ATapOffTheRaftIsPulledOntoItsDeck) {
    struct Case {
        Point tap, walk;
        bool onDeck = false;
    };
    for (const Case& at : {Case{{50, 400}, {329.2, 510}, false}, Case{{1250, 700}, {980.9, 670}, false},
                           Case{{640, 600}, {640, 600}, true}, Case{{1195, 520}, {1182.5, 520}, false}}) {
        SCOPED_TRACE(at.tap.x);
        EXPECT_EQ(isOnDriftDeck(at.tap), at.onDeck);
        const Point pulled = pullOntoDriftDeck(at.tap);
        EXPECT_NEAR(pulled.x, at.walk.x, 0.1);
        EXPECT_NEAR(pulled.y, at.walk.y, 0.1);
    }
}

TEST_F(DriftReplies, AnIncomePurchaseAddsATimeByWhatPaidForIt) {
    struct Case {
        DriftIncomeResult result;
        int restBefore, restAfter;
        double goldAfter;
        bool tells = true;
        bool lobbyOpen = true;
    };
    // A count at the most and above it still rises: the server has granted it. A result of no known kind does nothing.
    // A refusal that the player waits for is told over the lobby that asked, and nowhere once he has left it.
    for (const Case& at :
         {Case{DriftIncomeResult::Bought, 3, 4, 50}, Case{DriftIncomeResult::PaidWithTicket, 3, 4, 100},
          Case{DriftIncomeResult::TooLittleGold, 3, 3, 100}, Case{DriftIncomeResult::Bought, 10, 11, 50},
          Case{static_cast<DriftIncomeResult>(2), 3, 3, 100, false},
          Case{DriftIncomeResult::TooLittleGold, 3, 3, 100, false, false},
          Case{DriftIncomeResult::Bought, 3, 4, 50, true, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(at.result) << (at.lobbyOpen ? " open" : " left"));
        tips.clear();
        g_leadHero.golds = 100;
        g_leadHero.drift_rest_income = at.restBefore;
        auto lobby = std::make_unique<Owner>();
        ASSERT_TRUE(driftRequests.buyingIncome.begin(Asker(*lobby)));
        if (!at.lobbyOpen) lobby.reset();
        s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyIncomeResult{at.result, 50});
        EXPECT_EQ(g_leadHero.drift_rest_income, at.restAfter);
        EXPECT_EQ(g_leadHero.golds, at.goldAfter);
        EXPECT_EQ(!tips.empty(), at.tells);
    }
    // An answer to no purchase books nothing.
    s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyIncomeResult{DriftIncomeResult::Bought, 50});
    EXPECT_EQ(g_leadHero.drift_rest_income, 4);
}

// A purchase sent again after its time-out is answered twice, and each answer books its own time; a third books none.
TEST_F(DriftReplies, AnIncomePurchaseSentAgainIsBookedByEachAnswer) {
    g_leadHero.golds = 100;
    g_leadHero.drift_rest_income = 3;
    sendAgainAfterTheTimeOut({.what = "income",
                              .send = [](bool) { return driftRequests.buyingIncome.begin(openLobby()); },
                              .answer =
                                  [](bool later) {
                                      s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyIncomeResult{
                                          DriftIncomeResult::Bought, later ? 60.0 : 80.0});
                                  },
                              .expectBoth =
                                  [] {
                                      EXPECT_EQ(g_leadHero.drift_rest_income, 5);
                                      EXPECT_EQ(g_leadHero.golds, 60);
                                  }});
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
        ASSERT_TRUE(askDriftScene(1, at.team));
        EXPECT_EQ(sceneId, 1);
        settle();
        advance(0.3);
        EXPECT_EQ(server.count<Packet_C2S_DriftWarJoinTeam>(), at.joins);
        if (at.joins) {
            EXPECT_EQ(server.last<Packet_C2S_DriftWarJoinTeam>().team.id, at.team);
        } else {
            EXPECT_TRUE(tipped("drift.label.teamNotExist"));
        }
        EXPECT_FALSE(driftRequests.entering.peek());
    }
}

}  // namespace
}  // namespace ink::test
