#pragma once

#include <optional>
#include <vector>

#include "game/formulas/instanceCosts.h"
#include "game/protocol/InstanceRecords.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The open teams of the instance last selected in the lobby; nothing until they have arrived, and nothing again once
/// the lobby has gone: the server keeps them up no longer, so they would go stale. An answer that comes after the
/// lobby has gone is still kept here, and the first page of the next answer replaces it.
inline auto& g_teamInstanceList = roleStore<std::optional<std::vector<InstanceTeamEntry>>>();
/// The instance whose teams `g_teamInstanceList` holds.
inline auto& g_teamInstanceListOf = roleStore<std::optional<int>>();
/// The instances whose teams were asked for and have not all come yet, oldest first.
inline auto& teamListsAsked = roleStore<PendingRequestQueue<int>>();
inline Signal<> teamListChanged;
/// What the server last told of the player's own team in the lobby.
struct OwnTeamNews {
    /// The team made for the player.
    std::optional<ReportID> created;
    /// The team that last refused to take the player in.
    std::optional<ReportID> refused;
    /// The team's members.
    std::optional<InstanceTeamMembers> members;
    /// A team that was dismissed, and a member that was sent away from one.
    std::optional<ReportID> dismissed;
    std::optional<Packet_S2C_KickTeamMemberNtf> kicked;
    /// The report of the team's last battle.
    std::optional<ReportID> battleReport;
    /// The last change of the teams' counts, by instance.
    std::vector<InstanceTeamCount> counts;
};
inline auto& ownTeamNews = roleStore<OwnTeamNews>();

/// Which part of `ownTeamNews` has just come; `ListEntered` when the whole list of teams has.
enum class TeamNews { ListEntered, Created, Members, Dismissed, Kicked, Fought, Counts };
inline Signal<TeamNews> teamNewsArrived;

/// The members of the player's last team, until its friends have been invited again.
inline auto& g_challengecopy_members = roleStore<std::vector<InstanceTeamMember>>();

/// The leader's switch: start the battle as soon as the team is full.
inline auto& isAutoStartFight = runStore<bool>();
/// The leader's switch: after a battle, create a new team and invite the friends of the old one.
inline auto& isAutoCreate = runStore<bool>();

/// Asks for the open teams of that instance. False, and nothing is sent, while an earlier ask waits for them.
bool askForTeams(int instanceId);
/// Whether the list holds the teams of that instance.
bool listsTeamsOf(int instanceId);
/// The lobby has gone: no notice keeps its list up any more.
void forgetTeamList();

/// Null when the list does not hold it.
InstanceTeamEntry* findListedTeam(std::optional<ReportID> teamId);

/// The text key of what keeps the lead role out of a team, if anything does. One that is not listed sets no condition.
std::optional<std::string_view> obstacleToJoining(ReportID teamId);

}  // namespace ink
