#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The drift scene last entered. Its teams gather the chunks of the entry's answer.
inline auto& driftData = roleStore<DriftSceneDetail>();
/// The chosen drift scene: a row of the drift scenes, from 1. Nothing until the lobby has chosen one.
inline auto& sceneId = roleStore<std::optional<int>>();
/// The team that a chat call asked to join, until the entry's answer is complete.
inline auto& chatCallTeamId = roleStore<std::optional<std::string>>();
/// The lobby's start-when-full choice, and the raft's auto-fight one.
inline auto& isAutoLeave = roleStore<bool>(false);
inline auto& isDriftAutoFight = roleStore<bool>(true);
/// The cultivation of the last run, for the lobby's tip the next time it opens.
inline auto& g_getxiuwei = roleStore<std::optional<int>>();

/// One raft run, from the ready answer to the return to the lobby.
struct DriftRun {
    std::vector<DriftWarMember> members;
    std::string team_id;
    /// Whether the raft has set off.
    bool started = false;
    /// The bandits and assassins on the raft, by their ids in this run.
    std::map<std::int32_t, DriftMonster> monsters;
    /// The score that the lead role's own fights gained.
    std::int32_t ownScore = 0;
    /// The end notice, once the run is over.
    std::optional<Packet_S2C_DriftWarEndNtf> end;

    bool isEnded() const { return end.has_value(); }
};
/// Nothing outside a run.
inline auto& driftRun = roleStore<std::optional<DriftRun>>();

/// Whether a run is on and not over: only then do its notices move the raft.
bool isDriftRunOn();

/// The scene's detail or its teams changed.
inline Signal<> driftSceneChanged;
/// The own team changed: its members, or the team itself.
inline Signal<> driftTeamChanged;
/// The raft's run changed: it began, set off, its bandits moved or fought, or it ended.
inline Signal<> driftRunChanged;
/// The entry's answer arrived and no lobby is open: the lobby opens on it.
inline Signal<> driftLobbyWanted;
/// A ready answer began a run: the raft opens.
inline Signal<> driftRaftWanted;

/// The own team, as the last list of its members left it. Nothing outside a team.
struct DriftOwnTeam {
    std::string team_id;
    std::vector<DriftTeamMember> members;
};
inline auto& driftTeam = roleStore<std::optional<DriftOwnTeam>>();
/// The members of the team last picked in the lobby.
inline auto& driftQueriedTeam = roleStore<std::optional<DriftOwnTeam>>();

/// The last chunk of a scene's answer: the first replaces what is held, a later one adds its teams.
void bookDriftEntry(const Packet_S2C_DriftWarEntryResult& chunk);
/// The team of that id among the scene's teams, or null.
const DriftTeamInfo* findDriftTeam(std::string_view teamId);
/// The team counts of the scenes, as the last detail or count notice gave them.
inline auto& driftSceneCounts = roleStore<std::map<int, int>>();
void bookDriftSceneCounts(const std::vector<DriftSceneTeamTally>& counts);
/// The number of teams that a scene holds: the chosen scene's own list, else the last count.
int driftTeamCountOf(int scene);

/// The lead role as a member of its own team.
DriftTeamMember ownDriftMember();
/// Whether the lead role leads the own team.
bool leadsDriftTeam();

/// Counts a run's end or the own exit: a rest-income time is spent, never below none.
void spendDriftRestIncome();

}  // namespace ink

namespace ink {

/// The drift requests whose answers open a screen: an entry waits for its last chunk, a ready for its answer.
struct DriftRequests {
    /// The scene that the entry asked for.
    PendingRequest<int> entering;
    PendingRequest<bool> readying;
    /// The role that a kick named: its answer takes that member off the own team.
    PendingRequest<std::int64_t> kicking;
};
inline auto& driftRequests = roleStore<DriftRequests>();

}  // namespace ink
