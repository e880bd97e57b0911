// The townsfolk lead the open teams, answer a call for players, and start the battle of a team that the role fills,
// or send the role away from one that it leaves short.
#include <utility>

#include "game/formulas/instanceCosts.h"
#include "game/formulas/instances.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_npc.h"
#include "game/tables/xml_rulecfg.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Friends.h"
#include "sandbox/Instances.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// Team ids count up from here, for the teams of the townsfolk and the role's own alike.
constexpr ReportID FIRST_TEAM_ID = 5'000'000'001;
// The wait between the role's call in the chat and the moment a player joins.
constexpr double SECONDS_TO_ANSWER_A_CALL = 2;
// Counted from the role's joining; then the leader either fights or sends the role away.
constexpr double SECONDS_UNTIL_THE_LEADER_STARTS = 8;
/// A grade byte is two halves that add up: 8 and 8 make a great win; below 4 is the mark of a loss.
constexpr std::uint8_t TEAM_GRADE = 0x88;
/// A while after the role comes to a lobby, a friend of its asks it to help in his team; the first help pays.
constexpr double SECONDS_UNTIL_A_FRIEND_ASKS = 20;
// An index into otherPlayers, like GANG_TEAM_LEADER below.
constexpr std::size_t ASKING_FRIEND = 6;
// Money added to the role's own, once per TeamLobby.
constexpr std::int32_t HELPING_PAYS = 2000;

// The team state of one session. Entering an instance rebuilds teams and gangOnly, but nextId and
// the invitation counts run on, so an id is not given twice and going in again does not renew the
// invitations. ownId names the team the role is in, whether it leads that team or has joined it;
// the team itself stays in teams.
struct TeamLobby {
    int copyId = 0;
    std::vector<InstanceTeamMembers> teams;
    std::optional<ReportID> ownId;
    ReportID nextId = FIRST_TEAM_ID;
    /// The teams that only the members of a gang may join, with that gang.
    std::map<ReportID, std::int32_t> gangOnly;
    // How often each player has been invited, by charac_id; invitationsUsed is the sum over all of
    // them.
    std::map<std::int64_t, int> invitations;
    std::int8_t invitationsUsed = 0;
    /// The times a friend has asked the role to help.
    int askedToHelp = 0;

    // An empty id equals no team_id, so own() gives null when the role is in no team. The pointer
    // leads into the vector and holds only until a team is added or erased.
    InstanceTeamMembers* find(std::optional<ReportID> id) {
        const auto found = std::ranges::find_if(teams, [id](const auto& team) { return team.team_id == id; });
        return found == teams.end() ? nullptr : &*found;
    }
    InstanceTeamMembers* own() { return find(ownId); }
};

// The row for one of the townsfolk: the hero comes from his script, the rest from the list of
// players. He must be a scripted player, as the result of findScripted is used without a test.
InstanceTeamMember memberOf(Session& session, const FriendInfo& player) {
    return {.is_friend = static_cast<std::int8_t>(isFriendOfRole(session, player.charac_id)),
            .role_id = player.charac_id,
            .level = player.lvl,
            .hero_id = findScripted(player.charac_id)->heroId,
            .if_lvl = player.if_lvl,
            .name = player.charac_name,
            .innerForceRound = player.innerForceRound};
}

// The row for the role itself, which is not its own friend, hence the leading 0.
InstanceTeamMember memberOf(const RoleRecord& role) {
    return {0, role.roleid, role.level, role.hero_id, role.inner_force_lvl, role.rolename, role.inner_force_round};
}

std::uint8_t sizeOf(const InstanceTeamMembers& team) {
    return static_cast<std::uint8_t>(team.members.size());
}

// The first member is taken for the leader, so the team must have one. A team found in gangOnly is
// shown as open to that gang alone, which means gangOnly has to be filled before the entry is
// made.
InstanceTeamEntry entryOf(const TeamLobby& lobby, const InstanceTeamMembers& team) {
    const InstanceTeamMember& leader = team.members.front();
    const auto gang = lobby.gangOnly.find(team.team_id);
    const bool isGangOnly = gang != lobby.gangOnly.end();
    return {.team_id = team.team_id,
            .level = leader.level,
            .memberCount = sizeOf(team),
            .name = leader.name,
            .if_lvl = leader.if_lvl,
            .gang_id = isGangOnly ? gang->second : 0,
            .joinCondition = isGangOnly ? TeamJoinCondition::SameGang : TeamJoinCondition::Anyone,
            .innerForceRound = leader.innerForceRound};
}

/// The first instance has no team, the second one and the third two; on the second, the chairman of a gang also waits
/// for the members of his gang alone.
constexpr int GANG_TEAM_POSITION = 2;
constexpr std::size_t GANG_TEAM_LEADER = 0;

// Must agree with the number of teams that listTeams builds, as these counts are told for each
// instance: position 1 gives 0, position 2 gives 1 + 1 = 2, position 3 gives 2.
int teamsWaitingOn(int position) {
    return position - 1 + (position == GANG_TEAM_POSITION ? 1 : 0);
}

// Relies on the copyId that listTeams stores, so the role must have entered an instance first.
const TeamCopyConfig& copyOf(const TeamLobby& lobby) {
    return g_copyConfig->team.at(teamCopyPosition(lobby.copyId).value());
}

bool holds(const InstanceTeamMembers& team, std::int64_t roleId) {
    return std::ranges::find(team.members, roleId, &InstanceTeamMember::role_id) != team.members.end();
}

void remove(InstanceTeamMembers& team, std::int64_t roleId) {
    std::erase_if(team.members, [roleId](const InstanceTeamMember& member) { return member.role_id == roleId; });
}

void announceSize(Session& session, const InstanceTeamMembers& team) {
    session.send(Packet_S2C_TeamChangedNtf{team.team_id, static_cast<std::int8_t>(sizeOf(team))});
}

// The member is added before either notice, so that both the size and the list of members already
// include him.
void admit(Session& session, InstanceTeamMembers& team, InstanceTeamMember member) {
    team.members.push_back(std::move(member));
    announceSize(session, team);
    session.send(Packet_S2C_TeamMemberChangedNtf{team});
}

// Takes ownId out first, so a second call finds nothing and sends nothing. The team leaves the
// list as well, and afterBattle tells the client whether a battle ended it.
void disband(Session& session, bool afterBattle) {
    TeamLobby& lobby = session.state<TeamLobby>();
    const std::optional<ReportID> id = std::exchange(lobby.ownId, std::nullopt);
    if (!id) return;
    std::erase_if(lobby.teams, [id](const InstanceTeamMembers& team) { return team.team_id == id; });
    session.send(Packet_S2C_DecTeamNtf{{*id}});
    session.send(Packet_S2C_TeamDismissNtf{*id, afterBattle});
}

// Money and experience are those of the instance's level times the stamina that the battle costs.
// They are granted at once, while the drops are handed to offerBoxes with the reward.
void offerTeamReward(Session& session, const TeamCopyConfig& copy) {
    PassGateReward reward{.estimate = TEAM_GRADE,
                          .money = TEAM_BATTLE_STAMINA * moneyForLevel(copy.level),
                          .hero = grantExp(session.role(), TEAM_BATTLE_STAMINA * expForLevel(copy.level))};
    // Copies no more drops than the reward has places for; with fewer drops the remaining places
    // keep their default.
    const std::vector<WonItem> drops = dropsOf(copy.id);
    std::copy_n(drops.begin(), std::min(drops.size(), reward.item.size()), reward.item.begin());
    grantReward(session, {.money = static_cast<double>(reward.money)});
    session.send(Packet_S2C_PassGateRewardNtf{offerBoxes(session.role(), reward)});
    reportPotential(session);
}

/// The stronger side wins: the levels of the team, the role's included, against those of the defenders.
bool outweighs(const RoleRecord& role, const TeamFightPlan& plan) {
    // Equal sums count as a win. A defender missing from the table adds nothing: a role of level
    // 30 with mates of 28 and 32 makes 90, and beats defenders whose levels add up to 90 or less.
    int team = role.level, defence = 0;
    for (const Rival& mate : plan.mates) team += mate.level;
    for (const int id : plan.defenders) {
        if (const NpcConfig* defender = g_npcList.find(id)) defence += defender->level;
    }
    return team >= defence;
}

// Runs on the role's own request and also from the timer that join sets. Without a team it does
// nothing.
void fight(Session& session, const Packet_C2S_TeamBattle&) {
    TeamLobby& lobby = session.state<TeamLobby>();
    if (!lobby.own()) return;
    const TeamCopyConfig& copy = copyOf(lobby);
    TeamFightPlan plan{.defenders = {200401, 200402, 200403},
                       .background = static_cast<int>(parseInteger(copy.battleBg).value())};
    // The role is left out of the mates because outweighs adds its level separately; otherwise it
    // would count twice.
    for (const InstanceTeamMember& member : lobby.own()->members) {
        if (member.role_id != session.role().id)
            plan.mates.push_back({member.name, member.hero_id, member.level, member.if_lvl});
    }
    RoleRecord& record = session.state<RoleRecord>();
    // The strength is compared first, so a team that is too weak loses without paying stamina. A
    // strong team whose role cannot pay loses too.
    plan.won = outweighs(record, plan) && record.payStamina(TEAM_BATTLE_STAMINA);
    if (plan.won) offerTeamReward(session, copy);
    session.send(Packet_S2C_TeamBattleResult{plan.won ? InstanceFightResult::Won : InstanceFightResult::Lost,
                                             recordTeamFight(session.role(), plan)});
    // The team ends whatever the outcome. This also clears ownId, by which a timer still waiting
    // from join sees that it has nothing to do.
    disband(session, true);
}

/// A friend asks the role to help in his team: the first time pays, and the role's new money is told; later ones
/// are only told.
void askToHelp(Session& session) {
    const FriendInfo asking = otherPlayers(session.edition).at(ASKING_FRIEND);
    // The counter is read before it grows: 0 on the first call, which goes on to pay, and 1 or
    // more on later ones, which stop here.
    if (session.state<TeamLobby>().askedToHelp++ > 0) {
        return session.send(
            Packet_S2C_TeamInstanceAfterInviteDisplay{asking.charac_name, asking.if_lvl, asking.innerForceRound});
    }
    RoleRecord& role = session.state<RoleRecord>();
    role.money += HELPING_PAYS;
    session.send(
        Packet_S2C_TeamInstanceInviteDisplay{asking.charac_name, asking.if_lvl, HELPING_PAYS, asking.innerForceRound});
    // Carries the new total and not the gain, so it must follow the addition.
    session.send(Packet_S2C_RoleStatusNtf{role.money, static_cast<std::int32_t>(role.golds)});
}

// Builds the lobby anew for the chosen instance, sends its teams, sets the timer for the friend's
// request and finally tells how many teams wait on every instance.
void listTeams(Session& session, const Packet_C2S_EnterTeamInstance& request) {
    TeamLobby& lobby = session.state<TeamLobby>();
    lobby.copyId = request.instance_id;
    lobby.teams.clear();
    lobby.gangOnly.clear();
    const std::vector<FriendInfo> players = otherPlayers(session.edition);
    Packet_S2C_EnterTeamInstanceResult reply;
    // Leaders start at index 1, as index 0 is kept for the chairman of the gang. At position 3 the
    // leaders are players 1 and 2, and the even one also gets a mate, counted from the end of the
    // list: player size - 2.
    for (int leader = 1; leader < teamCopyPosition(lobby.copyId).value(); ++leader) {
        InstanceTeamMembers& team =
            lobby.teams.emplace_back(InstanceTeamMembers{lobby.nextId++, {memberOf(session, players.at(leader))}});
        if (leader % 2 == 0) team.members.push_back(memberOf(session, players.at(players.size() - leader)));
        reply.team.push_back(entryOf(lobby, team));
        ++reply.count;
    }
    if (teamCopyPosition(lobby.copyId) == GANG_TEAM_POSITION) {
        const FriendInfo& chairman = players.at(GANG_TEAM_LEADER);
        InstanceTeamMembers& team =
            lobby.teams.emplace_back(InstanceTeamMembers{lobby.nextId++, {memberOf(session, chairman)}});
        // Set before entryOf is called, which reads it to mark the team as open to one gang.
        lobby.gangOnly[team.team_id] = chairman.gang_id;
        reply.team.push_back(entryOf(lobby, team));
        ++reply.count;
    }
    // One team to a page; the count was raised with each team, so it is complete before the cut.
    for (const auto& page : cutIntoPages(reply, &Packet_S2C_EnterTeamInstanceResult::team, 1)) session.send(page);
    session.after(SECONDS_UNTIL_A_FRIEND_ASKS, askToHelp);

    Packet_S2C_TeamCountChangeNtf counts;
    // Positions in the table start at 1, hence the <=.
    for (int position = 1; position <= g_copyConfig->team.size(); ++position) {
        const int copyId = g_copyConfig->team.at(position).id;
        counts.teams.push_back({copyId, static_cast<std::int16_t>(teamsWaitingOn(position))});
    }
    session.send(counts);
}

// The role becomes the first and so far only member, which makes it the leader in entryOf. The id
// goes out first, then the entry for the list, then the members.
void create(Session& session, const Packet_C2S_CreateInstanceTeam&) {
    TeamLobby& lobby = session.state<TeamLobby>();
    lobby.ownId = lobby.nextId++;
    lobby.teams.push_back({*lobby.ownId, {memberOf(session.state<RoleRecord>())}});
    session.send(Packet_S2C_CreateInstanceTeamResult{.team_id = *lobby.ownId});
    session.send(Packet_S2C_AddTeamNtf{entryOf(lobby, *lobby.own())});
    session.send(Packet_S2C_TeamMemberChangedNtf{*lobby.own()});
}

/// A leader whose team is still short when he means to start sends the role away, to wait for others.
void sendAway(Session& session, InstanceTeamMembers& team) {
    // ownId is cleared but the team stays in the lobby with its other members. The role is removed
    // before the size is announced, so the number is the one without it.
    TeamLobby& lobby = session.state<TeamLobby>();
    lobby.ownId.reset();
    remove(team, session.role().id);
    session.send(Packet_S2C_KickTeamMemberNtf{team.team_id, session.role().id});
    announceSize(session, team);
}

// The first condition that fails decides the answer: the team exists, has room, the role is in no
// other, the gang fits, the stamina is enough. Nothing changes before all of them hold.
void join(Session& session, const Packet_C2S_JoinInstanceTeam& request) {
    TeamLobby& lobby = session.state<TeamLobby>();
    const auto answer = [&](JoinTeamResult result) {
        session.send(Packet_S2C_JoinInstanceTeamResult{request.team_id, result});
    };
    constexpr auto IN_ANOTHER_TEAM = JoinTeamResult{3};
    constexpr auto TOO_LITTLE_STAMINA = JoinTeamResult{6};
    InstanceTeamMembers* team = lobby.find(request.team_id);
    if (!team) return answer(JoinTeamResult::NoSuchTeam);
    if (sizeOf(*team) == MAX_TEAM_MEMBER) return answer(JoinTeamResult::Full);
    if (lobby.own()) return answer(IN_ANOTHER_TEAM);
    constexpr auto NOT_OF_THE_GANG = JoinTeamResult{8};
    const auto gang = lobby.gangOnly.find(team->team_id);
    if (gang != lobby.gangOnly.end() && gang->second != session.state<RoleRecord>().iGangId)
        return answer(NOT_OF_THE_GANG);
    // The battle that the leader starts takes the stamina: it is counted here, whatever the client believes.
    const RoleRecord& role = session.state<RoleRecord>();
    // Both kinds of stamina count together: 5 current and 5 free are as good as 10 current.
    if (role.stamina_cur + role.free_stamina < TEAM_BATTLE_STAMINA) return answer(TOO_LITTLE_STAMINA);

    answer(JoinTeamResult::Joined);
    lobby.ownId = team->team_id;
    admit(session, *team, memberOf(session.state<RoleRecord>()));
    // The id is kept to compare on waking: a role that has left, or whose team is gone, has
    // another ownId or none, and the timer ends quietly. Otherwise a full team fights and a short
    // one sends the role away.
    session.after(SECONDS_UNTIL_THE_LEADER_STARTS, [&lobby, id = team->team_id](Session& later) {
        if (lobby.ownId != id) return;
        if (sizeOf(*lobby.own()) == MAX_TEAM_MEMBER) return fight(later, {});
        sendAway(later, *lobby.own());
    });
}

void leave(Session& session, const Packet_C2S_LeaveTeamNtf&) {
    TeamLobby& lobby = session.state<TeamLobby>();
    // Fetched before ownId is cleared, since own() finds nothing afterwards. The pointer stays
    // good because teams itself does not change here.
    InstanceTeamMembers* team = lobby.own();
    if (!team) return;
    lobby.ownId.reset();
    remove(*team, session.role().id);
    announceSize(session, *team);
}

// Works on the role's own team only. The member goes first, so the size announced is the new one.
void kick(Session& session, const Packet_C2S_KickMemberNtf& request) {
    InstanceTeamMembers* team = session.state<TeamLobby>().own();
    if (!team) return;
    remove(*team, request.member_id);
    session.send(Packet_S2C_KickTeamMemberNtf{team->team_id, request.member_id});
    announceSize(session, *team);
}

void swapPlaces(Session& session, const Packet_C2S_SwapMemberPosNtf&) {
    InstanceTeamMembers* team = session.state<TeamLobby>().own();
    // Only a full team can swap. The leader at index 0 keeps his place, on which entryOf depends;
    // the two behind him change theirs.
    if (!team || sizeOf(*team) < MAX_TEAM_MEMBER) return;
    std::swap(team->members[1], team->members[2]);
    session.send(Packet_S2C_TeamMemberChangedNtf{*team});
}

void answerCall(Session& session, const Packet_C2S_ChatMsg& said) {
    // Only a message that carries a team's mark is a call; other chat is left alone.
    if (said.message.find("teamID||") == std::string::npos) return;
    session.after(SECONDS_TO_ANSWER_A_CALL, [](Session& later) {
        // Looked up after the wait and not before it, as the team may have filled up or ended in
        // the meantime.
        InstanceTeamMembers* team = later.state<TeamLobby>().own();
        if (!team || sizeOf(*team) == MAX_TEAM_MEMBER) return;
        const std::vector<FriendInfo> players = otherPlayers(later.edition);
        // Player 3 answers first; if he is already in the team, player 4 comes. Two calls in a row
        // therefore bring both, as long as there is room.
        admit(later, *team, memberOf(later, players.at(holds(*team, players.at(3).charac_id) ? 4 : 3)));
    });
}

// Needs a team of the role's own, which invite checks beforehand. The order sets which reason is
// told when several apply: level, membership, the limit for this player, then the limit for all.
TeamInviteResult judgeInvitation(TeamLobby& lobby, const FriendInfo& player) {
    const auto& limits = g_rulecfg->module.team_instance;
    if (player.lvl < copyOf(lobby).level) return TeamInviteResult::LevelTooLow;
    if (holds(*lobby.own(), player.charac_id)) return TeamInviteResult::InTeam;
    // A player not invited before counts as 0.
    if (lobby.invitations[player.charac_id] >= limits.invite_each_count) return TeamInviteResult::FriendUsedUp;
    return lobby.invitationsUsed >= limits.invite_count ? TeamInviteResult::QuotaUsedUp : TeamInviteResult::Invited;
}

void invite(Session& session, const Packet_C2S_TeamInstanceInviteFriend& request) {
    TeamLobby& lobby = session.state<TeamLobby>();
    const std::vector<FriendInfo> players = otherPlayers(session.edition);
    const auto player = std::ranges::find(players, request.charac_id, &FriendInfo::charac_id);
    // An unknown player, no team and a full team all get the same answer, and none of them uses up
    // an invitation.
    if (player == players.end() || !lobby.own() || sizeOf(*lobby.own()) == MAX_TEAM_MEMBER)
        return session.send(Packet_S2C_TeamInstanceInviteFriendResult{TeamInviteResult::InTeam});

    const TeamInviteResult result = judgeInvitation(lobby, *player);
    session.send(Packet_S2C_TeamInstanceInviteFriendResult{result});
    // Only an accepted invitation is counted, both for the player and in the total. He joins at
    // once, without a wait.
    if (result != TeamInviteResult::Invited) return;
    ++lobby.invitations[player->charac_id];
    ++lobby.invitationsUsed;
    InstanceTeamMember member = memberOf(session, *player);
    // Whoever is invited is shown as a friend, whatever memberOf found.
    member.is_friend = 1;
    admit(session, *lobby.own(), member);
}

void tellQuota(Session& session, const Packet_C2S_TeamInstanceFriendsInviteInfo&) {
    const TeamLobby& lobby = session.state<TeamLobby>();
    TeamInviteQuota quota{.invite_count = lobby.invitationsUsed};
    // One row for each player in the map, with his own count beside the total.
    for (const auto& [id, count] : lobby.invitations) quota.invites.push_back({id, static_cast<std::int8_t>(count)});
    session.send(Packet_S2C_TeamInstanceInviteInfoResult{quota});
}

const Feature teamInstances([](Sandbox& sandbox) {
    sandbox.on(listTeams);
    sandbox.on(create);
    sandbox.on(join);
    sandbox.on(leave);
    sandbox.on(kick);
    sandbox.on(swapPlaces);
    sandbox.on(fight);
    sandbox.on(invite);
    sandbox.on(tellQuota);
    sandbox.alsoOn(answerCall);
    // The role breaks up its team without a battle, hence false.
    sandbox.on([](Session& session, const Packet_C2S_TeamDismissNtf&) { disband(session, false); });
    // Leaving the lobby only unties the role from its team, which is enough to make join's timer
    // stop; the teams stay listed until listTeams clears them.
    sandbox.on(
        [](Session& session, const Packet_C2S_LeaveTeamInstanceNtf&) { session.state<TeamLobby>().ownId.reset(); });
});

}  // namespace
}  // namespace ink::sandbox
