#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_friends.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/screens/battle/ChallengeResults.h"
#include "game/screens/battle/TeamBattleLayer.h"
#include "game/screens/battle/TeamMemberRow.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/friends/InviteFriendLayer.h"
#include "game/screens/instances/ChallengeCopyLayer.h"
#include "game/screens/instances/TeamInstancePicker.h"
#include "game/screens/instances/TeamListPanel.h"
#include "game/screens/instances/TeamMembersPanel.h"
#include "game/state/ChatBus.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/TeamInvites.h"
#include "game/state/TeamStore.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_copyinfo.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ProgressHUD.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int FIRST_COPY = 810001, LAST_COPY = 810003;

class TeamJourney : public Journey {
protected:
    void openLobby() {
        enterGameAsVeteran();
        ChallengeCopyLayer::show();
        settle();
    }

    void followLink(int copyId, ReportID teamId) {
        followChatLink(
            ChatLink::parse(fmt::format("event:16,copyID||{},teamID||{}", copyId, convertLLStrTo0XStr(teamId)))
                .value());
        settle();
    }

    void tick(const std::string& key) { tap(picture("ui_15_1.png").near(key)); }
    bool isInTeam() const { return shows(a<TeamMembersPanel>()); }
};

TEST_BOTH_EDITIONS(TeamJourney, CreatesATeamCallsInvitesAndStartsAutomatically) {
    openLobby();
    EXPECT_EQ(server.last<Packet_C2S_EnterTeamInstance>().instance_id, LAST_COPY);
    screenshot("team/lobby");
    for (int time = 0; time < 2; ++time) tap(text(g_copyConfig->team.at(1).Name).in(a<TeamInstancePicker>()));
    EXPECT_EQ(server.count<Packet_C2S_EnterTeamInstance>(), 2);
    EXPECT_TRUE(shows(picture("UI/368.png")));

    tap("battle.label.createTeam");
    EXPECT_FALSE(shows("common.label.join"));
    tick("TEAM_COPY_13");
    tap("drift.label.callplayer");
    const std::string link = fmt::format("event:16,copyID||{},teamID||{}", FIRST_COPY,
                                         convertLLStrTo0XStr(g_teamInstanceList->front().team_id));
    EXPECT_EQ(g_chatMsg.back().msg.back().href, link);
    // The free places are those of the listed team, whose count the server keeps up.
    const TeamCopyConfig& called = g_copyConfig->team.at(1);
    const InstanceTeamEntry& listed = g_teamInstanceList->front();
    ASSERT_EQ(listed.memberCount, 1);
    EXPECT_EQ(server.last<Packet_C2S_ChatMsg>().message,
              markupText("challengeCopy.label.guangbo", "", fmt::format("Lv.{}", called.level), called.Name, 2,
                         FIRST_COPY, convertLLStrTo0XStr(listed.team_id))
                  .str());
    tap("drift.label.callplayer");
    EXPECT_TRUE(tipped(commonText("TEAM_COPY_43", 10)));
    EXPECT_EQ(server.count<Packet_C2S_ChatMsg>(), 1);
    // A start that the server refuses says nothing; the player who answers the call meanwhile ends the wait.
    server.ignore<Packet_C2S_TeamBattle>();
    tap("battle.label.startTeam");
    EXPECT_TRUE(ProgressHUD::isOpen());
    waitFor("battle.label.kick");
    EXPECT_FALSE(ProgressHUD::isOpen());
    server.restore<Packet_C2S_TeamBattle>();

    const FriendInfo companion = sandbox::otherPlayers(edition).front();
    // A quota kept from an earlier opening shows until the new one arrives.
    g_teamInstanceInviteInfo = {3};
    server.holdReplies();
    tap("battle.label.invite");
    EXPECT_TRUE(shows(text("17/20").in(a<InviteFriendLayer>())));
    server.releaseReplies();
    waitFor(text("20/20").in(a<InviteFriendLayer>()));
    tap(text(companion.charac_name).in(a<InviteFriendLayer>()));
    tap(text("battle.label.invite").in(a<InviteFriendLayer>()));
    EXPECT_TRUE(shows("3/3"));
    advance(3);
    screenshot("team/leader");

    // With the switch on, any notice of a full team starts the battle: that of a swap too.
    tick("battle.label.teamAutoFight");
    const int stamina = g_leadHero.stamina_cur + g_leadHero.free_stamina;
    tap(picture("instance_swap_1.png"));
    EXPECT_EQ(server.last<Packet_C2S_SwapMemberPosNtf>().to, companion.charac_id);
    waitFor<TeamBattleLayer>();
    EXPECT_EQ(g_leadHero.stamina_cur + g_leadHero.free_stamina, stamina - 5);
    tap("battle.label.result");
    tap(picture("ui_4_35.png").in(a<TeamBattleLayer>()));
    tap("battle.label.leaveInstance");

    // The new team has the friend again, but not the stranger.
    waitFor("2/3");
    EXPECT_EQ(server.count<Packet_C2S_TeamInstanceInviteFriend>(), 2);
    tap("battle.label.kick");
    EXPECT_FALSE(shows(text(companion.charac_name).in(a<TeamMembersPanel>())));

    // A weak role alone loses the battle, which ends the automatic start.
    record().level = 1;
    tap("battle.label.startTeam");
    tap("battle.label.result");
    tap("common.label.conform");
    EXPECT_FALSE(isAutoStartFight);
    tap("battle.label.disbandTeam");
    EXPECT_FALSE(isInTeam());
    tap(picture("ui_5_2_1.png"));
    EXPECT_EQ(server.count<Packet_C2S_LeaveTeamInstanceNtf>(), 1);
}

TEST_BOTH_EDITIONS(TeamJourney, AStrongRoleWinsAloneWhatAWeakOneLoses) {
    openLobby();
    const auto fightAlone = [this] {
        tap("battle.label.createTeam");
        tap("battle.label.startTeam");
        tap("battle.label.result");
    };
    fightAlone();
    EXPECT_TRUE(shows(a<TeamInstanceWonPopup>()));
    EXPECT_FALSE(shows(a<ChallengeLostPopup>()));
    screenshot("team/won-alone");
    tap(picture("ui_4_35.png").in(a<TeamBattleLayer>()));
    tap("battle.label.leaveInstance");

    record().level = 1;
    fightAlone();
    EXPECT_TRUE(shows(a<ChallengeLostPopup>()));
    screenshot("team/lost-alone");
}

// A friend asks the player to help in his team: the first time pays, as its chat line says and the purse shows; a
// later one only tells.
TEST_F(TeamJourney, AFriendsCallForHelpPaysTheFirstTime) {
    openLobby();
    const FriendInfo asking = sandbox::otherPlayers(edition).at(6);
    const double money = g_leadHero.money;
    const auto lastLine = [] {
        std::string words;
        for (const ChatMessagePart& part : g_chatMsg.back().msg) words += part.text;
        return words;
    };
    advance(21);
    ASSERT_FALSE(g_chatMsg.empty());
    EXPECT_EQ(lastLine(), commonText("inviteFriend.label.guangbo", "", asking.charac_name, 2000));
    EXPECT_EQ(g_leadHero.money, money + 2000);
    expectSamePurse();

    ChallengeCopyLayer::show();
    advance(21);
    EXPECT_EQ(lastLine(), commonText("inviteFriend.label.guangbo2", "", asking.charac_name));
    EXPECT_EQ(g_leadHero.money, money + 2000);
}

TEST_F(TeamJourney, JoinsLeavesAndIsKicked) {
    openLobby();
    const ReportID teamId = g_teamInstanceList->front().team_id;
    const auto join = [this] { tap(text("common.label.join").nth(0)); };

    server.answerWith<Packet_C2S_JoinInstanceTeam>(Packet_S2C_JoinInstanceTeamResult{teamId, JoinTeamResult::Full});
    join();
    EXPECT_TRUE(tipped("TEAM_ERROR_2"));
    push(Packet_S2C_DecTeamNtf{{1}});
    EXPECT_EQ(countOf("common.label.join"), 2) << "a refused team can be tried again";
    server.restore<Packet_C2S_JoinInstanceTeam>();
    // The server counts the stamina itself: spent elsewhere, it is too little to join.
    const auto stamina = std::pair{record().stamina_cur, record().free_stamina};
    record().stamina_cur = record().free_stamina = 0;
    join();
    EXPECT_TRUE(tipped("TEAM_ERROR_6"));
    EXPECT_FALSE(isInTeam());
    std::tie(record().stamina_cur, record().free_stamina) = stamina;

    join();
    screenshot("team/member");
    EXPECT_FALSE(shows("battle.label.kick"));
    EXPECT_FALSE(shows("battle.label.invite"));
    join();
    EXPECT_TRUE(tipped("battle.label.inTeamTip"));
    // The leader of a team still short when he would start sends the newcomer away.
    advance(9);
    EXPECT_FALSE(isInTeam());
    EXPECT_TRUE(shows("battle.label.createTeam"));
    EXPECT_EQ(g_teamInstanceList->front().memberCount, 1);
    join();

    tap("battle.label.leaveTeam");
    push(Packet_S2C_KickTeamMemberNtf{teamId, 77});
    push(Packet_S2C_TeamMemberChangedNtf{{teamId, {{.name = "Late"}}}});
    EXPECT_FALSE(isInTeam()) << "notices about a team that was left are ignored";

    join();
    EXPECT_TRUE(isInTeam());
    push(Packet_S2C_KickTeamMemberNtf{teamId, g_leadHero.roleid});
    EXPECT_FALSE(isInTeam());

    server.forgetReceived();
    g_teamInstanceList->front().joinCondition = TeamJoinCondition::SameGang;
    g_teamInstanceList->front().gang_id = g_leadHero.iGangId + 1;
    join();
    EXPECT_TRUE(tipped("common.label.notSameGang"));
    costStamina(g_leadHero.stamina_cur + g_leadHero.free_stamina - 4);
    tap("battle.label.createTeam");
    EXPECT_TRUE(tipped("battle.label.staminaTip"));
    EXPECT_EQ(server.count<Packet_C2S_JoinInstanceTeam>() + server.count<Packet_C2S_CreateInstanceTeam>(), 0);
}

// A team that refuses only after the player gave up waiting and asked another leaves that other one asked: its join
// button stays hidden until its own answer comes.
TEST_F(TeamJourney, ALateRefusalLeavesTheTeamAskedSinceAlone) {
    openLobby();
    ASSERT_GE(g_teamInstanceList->size(), 2U);
    const ReportID first = g_teamInstanceList->at(0).team_id, second = g_teamInstanceList->at(1).team_id;
    const int buttons = countOf("common.label.join");
    const auto join = [this](int row) { tap(text("common.label.join").nth(row)); };
    answerAfterThePlayerWentOn<Packet_C2S_JoinInstanceTeam>(
        [&] { join(0); }, 11, [&] { join(1); }, Packet_S2C_JoinInstanceTeamResult{first, JoinTeamResult::Full});
    EXPECT_EQ(server.last<Packet_C2S_JoinInstanceTeam>().team_id, second);
    EXPECT_TRUE(tipped("TEAM_ERROR_2"));
    EXPECT_EQ(countOf("common.label.join"), buttons - 1) << "the team asked since is still asked";

    push(Packet_S2C_JoinInstanceTeamResult{second, JoinTeamResult::Full});
    EXPECT_EQ(countOf("common.label.join"), buttons);
    EXPECT_FALSE(isInTeam());
}

// A refusal that comes once the player gave up waiting for it, with nothing asked since, tells nothing over the lobby
// he stayed in; the refused team can be tried again.
TEST_F(TeamJourney, ARefusalAfterTheWaitGaveUpTellsNothing) {
    openLobby();
    const ReportID teamId = g_teamInstanceList->front().team_id;
    const int buttons = countOf("common.label.join");
    server.ignore<Packet_C2S_JoinInstanceTeam>();
    tap(text("common.label.join").nth(0));
    waitWhileBusy();
    push(Packet_S2C_JoinInstanceTeamResult{teamId, JoinTeamResult::Full});
    EXPECT_FALSE(tipped("TEAM_ERROR_2"));
    EXPECT_EQ(countOf("common.label.join"), buttons);
    EXPECT_FALSE(isInTeam());
}

// The teams of an instance answered only after the player gave up waiting and picked another are not shown for that
// one, nor does its badge count them; the picked one's answer shows its own.
TEST_F(TeamJourney, TeamsAnsweredAfterAnotherInstanceWasPickedAreNotShownForIt) {
    openLobby();
    const auto pick = [this](int position) {
        tap(text(g_copyConfig->team.at(position).Name).in(a<TeamInstancePicker>()));
    };
    answerAfterThePlayerWentOn<Packet_C2S_EnterTeamInstance>(
        [&] { pick(2); }, 11, [&] { pick(1); },
        Packet_S2C_EnterTeamInstanceResult{.team = {{.team_id = 91, .level = 40, .memberCount = 2, .name = "Late"}}});
    EXPECT_EQ(server.count<Packet_C2S_EnterTeamInstance>(), 3);
    EXPECT_EQ(server.last<Packet_C2S_EnterTeamInstance>().instance_id, FIRST_COPY);
    EXPECT_FALSE(shows(text("Late"))) << "the second instance's team is not the first one's";
    EXPECT_FALSE(shows(text(g_copyConfig->team.at(2).Name).in(a<TeamListPanel>())));

    push(Packet_S2C_EnterTeamInstanceResult{});
    EXPECT_TRUE(shows(picture("UI/368.png")));
    EXPECT_TRUE(shows(text(g_copyConfig->team.at(1).Name).in(a<TeamListPanel>())));
    EXPECT_FALSE(shows(text("Late")));
}

// Once the lobby has gone nothing keeps its teams up: opened again, it lists none of them while the new list is on its
// way, and a notice meanwhile brings back no stale team to join.
TEST_F(TeamJourney, AReopenedLobbyListsNoTeamOfTheLastVisit) {
    openLobby();
    const ReportID teamId = g_teamInstanceList->front().team_id;
    ASSERT_GT(countOf("common.label.join"), 0);
    tapClose(a<ChallengeCopyLayer>());
    EXPECT_FALSE(g_teamInstanceList.has_value());
    push(Packet_S2C_AddTeamNtf{{.team_id = 92, .level = 40, .memberCount = 1, .name = "Closed"}});
    EXPECT_FALSE(g_teamInstanceList.has_value()) << "a notice after the lobby has gone keeps nothing";

    server.ignore<Packet_C2S_EnterTeamInstance>();
    ChallengeCopyLayer::show();
    settle();
    push(Packet_S2C_TeamChangedNtf{teamId, 2});
    EXPECT_EQ(countOf("common.label.join"), 0);
    EXPECT_FALSE(shows(text("Closed")));
}

// On the second instance a chairman waits for the members of his gang alone: the lobby turns the player of another
// gang away itself, and the badge counts his team with the open one.
TEST_BOTH_EDITIONS(TeamJourney, AGangsOwnTeamTurnsAnOutsiderAway) {
    openLobby();
    const TeamCopyConfig& second = g_copyConfig->team.at(2);
    tap(text(second.Name).in(a<TeamInstancePicker>()));
    // Among its drops a fragment tells how many of it make the whole.
    const ItemConfig* fragment = nullptr;
    for (const CopyDrop& drop : g_copyinfoConfig.at(second.id)) {
        if (g_items.at(drop.id).compositeID != 0) fragment = &g_items.at(drop.id);
    }
    ASSERT_NE(fragment, nullptr) << second.Name << " drops no fragment";
    EXPECT_TRUE(shows(text(fmt::format("1/{}", fragment->stackLimit)).in(a<TeamInstancePicker>())));
    const FriendInfo chairman = sandbox::otherPlayers(edition).front();
    ASSERT_TRUE(shows(chairman.charac_name));
    EXPECT_EQ(g_teamInstanceList->size(), 2U);
    EXPECT_TRUE(shows(text("2").in(a<TeamInstancePicker>())));
    const InstanceTeamEntry& gangTeam = g_teamInstanceList->back();
    EXPECT_EQ(gangTeam.joinCondition, TeamJoinCondition::SameGang);
    ASSERT_NE(gangTeam.gang_id, g_leadHero.iGangId);

    server.forgetReceived();
    tap(text("common.label.join").near(text(chairman.charac_name)));
    EXPECT_TRUE(tipped("common.label.notSameGang"));
    EXPECT_EQ(server.count<Packet_C2S_JoinInstanceTeam>(), 0);
    screenshot("team/gang-only");
    // The server holds to the same rule whatever the client believes.
    g_teamInstanceList->back().joinCondition = TeamJoinCondition::Anyone;
    tap(text("common.label.join").near(text(chairman.charac_name)));
    EXPECT_TRUE(tipped("TEAM_ERROR_8"));
    EXPECT_FALSE(isInTeam());
    tap(text("common.label.join").nth(0));
    EXPECT_TRUE(isInTeam());
}

// In a full team a member may swap the last two but sends no one away and invites no one; the leader's switch to
// start a full team is not the member's, and the member watches the battle that the leader starts.
TEST_F(TeamJourney, AMemberOfAFullTeamSwapsAndWatches) {
    openLobby();
    isAutoStartFight = true;
    tap(text("common.label.join").nth(1));
    EXPECT_TRUE(shows("3/3"));
    EXPECT_TRUE(shows(picture("instance_swap_1.png")));
    EXPECT_FALSE(shows("battle.label.kick"));
    EXPECT_FALSE(shows("battle.label.invite"));
    tap(picture("instance_swap_1.png"));
    EXPECT_EQ(server.count<Packet_C2S_SwapMemberPosNtf>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_TeamBattle>(), 0);
    ASSERT_TRUE(ownTeamNews.members);
    const std::vector<InstanceTeamMember> team = ownTeamNews.members->members;
    waitFor<TeamBattleLayer>();
    // Above the fight each member's name has the colour of the inner force that the lobby showed.
    for (const InstanceTeamMember& member : team) {
        const Node& name = waitFor(text(member.name).in(a<TeamMemberRow>()));
        EXPECT_EQ(dynamic_cast<const Label&>(name).color(), colorByInnerLevel(member.if_lvl)) << member.name;
    }
}

// A player who has become a friend since the lobby opened comes to the call with the friend mark.
TEST_F(TeamJourney, ANewFriendAnswersTheCallAsAFriend) {
    openLobby();
    tap("battle.label.createTeam");
    tap("drift.label.callplayer");
    waitFor("battle.label.kick");
    EXPECT_FALSE(shows(picture("UI/ui_4_180.png")));
    tap("battle.label.kick");

    const FriendInfo applicant = sandbox::otherPlayers(edition).at(3);
    ink::send(Packet_C2S_Friend_Agree{applicant.charac_id});
    advance(10);
    tap("drift.label.callplayer");
    waitFor(text(applicant.charac_name).in(a<TeamMembersPanel>()));
    EXPECT_TRUE(shows(picture("UI/ui_4_180.png")));
}

// With too little stamina left for a new team, the leader's switch still asks the old team's friends again.
TEST_F(TeamJourney, WithoutStaminaForANewTeamTheFriendsAreStillAsked) {
    openLobby();
    tap("battle.label.createTeam");
    const FriendInfo companion = sandbox::otherPlayers(edition).front();
    tap("battle.label.invite");
    tap(waitFor(text(companion.charac_name).in(a<InviteFriendLayer>())));
    tap(text("battle.label.invite").in(a<InviteFriendLayer>()));
    waitFor("2/3");
    tick("TEAM_COPY_13");
    record().stamina_cur = TEAM_BATTLE_STAMINA;
    record().free_stamina = 0;
    costStamina(g_leadHero.stamina_cur + g_leadHero.free_stamina - TEAM_BATTLE_STAMINA);

    tap("battle.label.startTeam");
    tap("battle.label.result");
    tap(picture("ui_4_35.png").in(a<TeamBattleLayer>()));
    tap("battle.label.leaveInstance");
    EXPECT_TRUE(tipped("battle.label.staminaTip"));
    EXPECT_EQ(server.count<Packet_C2S_CreateInstanceTeam>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_TeamInstanceInviteFriend>(), 2);
    EXPECT_EQ(server.last<Packet_C2S_TeamInstanceInviteFriend>().charac_id, companion.charac_id);
    EXPECT_TRUE(g_challengecopy_members.empty());
}

TEST_F(TeamJourney, FollowsLinksAndEscapesNamesInChat) {
    enterGameAsVeteran();
    followLink(123, 5);
    completedInstance.erase(g_copyConfig->team.at(3).FrontID);
    followLink(LAST_COPY, 5);
    EXPECT_TRUE(tipped("challengeCopy.label.levelLimit"));
    EXPECT_FALSE(shows(a<ChallengeCopyLayer>()));

    followLink(FIRST_COPY, 5);
    followLink(FIRST_COPY, 6);
    const auto request = server.last<Packet_C2S_JoinInstanceTeam>();
    EXPECT_EQ(request.instance_id, FIRST_COPY);
    EXPECT_EQ(request.team_id, 5);
    EXPECT_TRUE(tipped("TEAM_ERROR_1"));

    const std::string forged = "<a href='event:18'>x</a>";
    push(Packet_S2C_TeamInstanceInviteDisplay{.name = forged, .if_lvl = 10, .money = 300});
    const ChatMessagePart expected{.text = forged, .color = "#33ccff"};
    EXPECT_EQ(g_chatMsg.back().msg.at(1), expected);
}

}  // namespace
}  // namespace ink::test
