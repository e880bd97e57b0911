// The player's own team in the lobby, from its first member notice to the battle.
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/screens/battle/TeamBattleLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/instances/ChallengeCopyLayer.h"
#include "game/screens/instances/TeamInstancePicker.h"
#include "game/screens/instances/TeamLobbyWait.h"
#include "game/screens/instances/TeamMembersPanel.h"
#include "game/state/Activeness.h"
#include "game/state/RoleStore.h"
#include "game/state/TeamInvites.h"
#include "game/state/TeamStore.h"
#include "game/tables/xml_copy.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

constexpr int SECONDS_BETWEEN_CALLS = 10;

}  // namespace

// A notice is taken only if this lobby has asked to create or join a team and the notice is not
// about the team just left. Without the second test, a member notice that was already on its way
// when leaveTeam() ran would bring the old team back on screen.
void ChallengeCopyLayer::teamMemberChangeNTF(const InstanceTeamMembers& team) {
    if (action != TeamMode::NoTeam && team.team_id != leftTeam) showTeam(team);
}

// Taken by value, because kickTeamMemberNTF() passes in the very teamMember that is assigned here.
void ChallengeCopyLayer::showTeam(InstanceTeamMembers team) {
    const bool isLeader = action == TeamMode::Leader;
    team_id = team.team_id;
    teamMember = team;
    // This roster outlives the team: forgetTeam() leaves it alone, and regroup() reads it after
    // the battle to invite the friends again.
    g_challengecopy_members = team.members;
    setTeamMode(action);
    membersPanel = panel().add<TeamMembersPanel>(picker->size(), team, isLeader, data->level).at(picker->position());
    // The notice that fills the last place starts the battle, and only on the leader's side, so
    // the members do not send the request as well.
    if (isLeader && isAutoStartFight && std::ssize(team.members) == MAX_TEAM_MEMBER) startBattle();
    refreshTeamList();
}

void ChallengeCopyLayer::dismissTeamNTF(ReportID teamId) {
    // Once the player has left a team, its later dismissal must not clear a team joined since.
    if (teamId != leftTeam) forgetTeam();
}

void ChallengeCopyLayer::kickTeamMemberNTF(const Packet_S2C_KickTeamMemberNtf& notice) {
    if (!teamMember || notice.team_id == leftTeam) return;
    // Being kicked oneself ends the team here. For anyone else the stored roster is shortened and
    // goes through showTeam() again, so the panel and the saved members stay in step.
    if (notice.member_id == g_leadHero.roleid) return forgetTeam();
    std::erase_if(teamMember->members, [&](const auto& member) { return member.role_id == notice.member_id; });
    showTeam(*teamMember);
}

void ChallengeCopyLayer::forgetTeam() {
    // With no current team the earlier leftTeam is kept, so notices about that one are still
    // recognised as late.
    if (team_id) leftTeam = std::exchange(team_id, std::nullopt);
    teamMember.reset();
    setTeamMode(TeamMode::NoTeam);
    refreshTeamList();
}

void ChallengeCopyLayer::startBattle() {
    sendForTeam(Packet_C2S_TeamBattle{});
}

void ChallengeCopyLayer::dismissTeam() {
    sendForTeam(Packet_C2S_TeamDismissNtf{team_id.value()});
}

void ChallengeCopyLayer::leaveTeam() {
    // The packet must be built before forgetTeam() empties team_id, as value() throws on an empty
    // optional.
    sendForTeam(Packet_C2S_LeaveTeamNtf{team_id.value()});
    forgetTeam();
}

void ChallengeCopyLayer::callForPlayers() {
    if (callCD.isRunning()) return showTip("TEAM_COPY_43", callCD.left());
    callCD = Countdown::startingNow(SECONDS_BETWEEN_CALLS);
    const InstanceTeamEntry* listed = findListedTeam(team_id);
    // A team that is not in the list is announced with 0 free places. With a limit of three, a
    // listed team of one gives 2.
    const int freePlaces = listed ? MAX_TEAM_MEMBER - listed->memberCount : 0;
    ChatLayer::callPlayer(markupText("challengeCopy.label.guangbo", "", fmt::format("Lv.{}", data->level), data->Name,
                                     freePlaces, data->id, convertLLStrTo0XStr(team_id.value())));
}

void ChallengeCopyLayer::teamBattleResult(ReportID report) {
    setTeamMode(TeamMode::NoTeam);
    TeamBattleLayer::loadTeamReport({.id = report,
                                     .isGetReward = true,
                                     .caller = Witness(*this),
                                     .failedCallback = [this] { regroup(false); },
                                     .successedCallback = [this] { regroup(true); }});
    Activeness::finishTask(Deed::TeamInstance);
}

void ChallengeCopyLayer::regroup(bool hasWon) {
    if (!isAutoCreate) return;
    // After a defeat the new team no longer starts by itself when it is full; the leader has to
    // press start.
    if (!hasWon) isAutoStartFight = false;
    createTeam();
    // The exchange empties the shared roster before the loop and walks the old one, so a
    // showTeam() that refills it cannot disturb the walk, and the same friends are not invited
    // twice from one roster.
    for (const InstanceTeamMember& member : std::exchange(g_challengecopy_members, {})) {
        if (!member.isFriend()) continue;
        waitFor<Packet_S2C_TeamInstanceInviteFriendResult>();
        inviteToTeam(member.role_id, Asker(*this));
    }
}

}  // namespace ink
