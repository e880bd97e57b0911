#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The drift scene last entered. Its teams gather the chunks of the entry's answer.
inline auto& driftData = roleStore<DriftSceneDetail>();
/// The chosen drift scene: a row of the drift scenes, from 1. Nothing until the lobby has chosen one.
inline auto& sceneId = roleStore<std::optional<int>>();
/// The lobby's start-when-full choice, and the raft's auto-fight one.
inline auto& isAutoLeave = roleStore<bool>(false);
inline auto& isDriftAutoFight = roleStore<bool>(true);
/// The cultivation of the last run, for the lobby's tip the next time it opens.
inline auto& g_getxiuwei = roleStore<std::optional<int>>();

/// A line of the raft's report list: one of the player's own fights, which can be replayed.
struct DriftReportLine {
    ReportID report_id{};
    DriftBattleResult battle_result{};
    std::string npcName;
};

/// A member's last walk on the raft as the server told it, in map units; a stop stands where it walks to.
struct DriftMateWalk {
    std::int16_t fromX{}, fromY{}, toX{}, toY{};
    bool stops = false;
};

/// One raft run, from the ready answer to the return to the lobby.
struct DriftRun {
    std::vector<DriftWarMember> members;
    std::string team_id;
    /// Whether the raft has set off.
    bool started = false;
    /// The bandits and assassins on the raft, by their ids in this run.
    std::map<std::int32_t, DriftMonster> monsters;
    /// The kill score of each member, by role id.
    std::map<std::int64_t, std::int32_t> killScore;
    /// The assassins that members called, each with the role that called it: a kill of one scores for the caller.
    std::map<std::int32_t, std::int64_t> fatList;
    /// The assassin calls that succeeded in this run; every fifth raises the price.
    int callFatTimes = 0;
    /// The player's own fights, oldest first.
    std::vector<DriftReportLine> reports;
    /// Each member's last walk or stop, by role id.
    std::map<std::int64_t, DriftMateWalk> walks;
    /// The end notice, once the run is over.
    std::optional<Packet_S2C_DriftWarEndNtf> end;

    bool isEnded() const { return end.has_value(); }
};
/// Nothing outside a run.
inline auto& driftRun = roleStore<std::optional<DriftRun>>();

/// Whether a run is on and not over: only then do its notices move the raft.
bool isDriftRunOn();
/// A member's kill score in the run; 0 outside one.
std::int32_t driftKillScore(std::int64_t roleId);
/// The run's members by kill score, highest first; equal scores keep their order.
std::vector<DriftWarMember> rankedDriftMembers();
/// The member's place in that ranking, from 1; 0 when it is not on the raft.
int driftPlaceOf(std::int64_t roleId);
/// The gold that a boost costs, and the next assassin call, which rises with every fifth call of the run.
double driftGrowPrice();
double driftAssassinPrice(int callFatTimes);
/// Whether an NPC row of the drift table is one of the fat assassins, whose kills score for their caller.
bool isDriftFatAssassin(int modelId);

/// A fight as the run booked it: who fought whom, and who got its score.
struct DriftFightBooked {
    DriftFight fight;
    /// The row of the NPC fought; 0 when it was not on the raft.
    int model_id = 0;
    /// Whether the player fought it: only those fights join the reports.
    bool own = false;
    /// The member whose score rose, if any: the fighter, or the caller of a fat assassin.
    std::optional<std::int64_t> scorer;
};
/// Books a fight in the run: the NPC goes or stands, the fighter moves, the score goes to whom it belongs.
DriftFightBooked bookDriftFight(const DriftFight& fight);
/// A fight was booked while the run is on: the raft plays it.
inline Signal<const DriftFightBooked&> driftFightShown;

/// Books a member's walk or stop while the run is on, and raises `driftMateWalked`; a role that is not on the raft
/// changes nothing.
void bookDriftWalk(std::int64_t roleId, const DriftMateWalk& walk);
/// A member's walk or stop was booked, with its role id: the raft moves its figure.
inline Signal<std::int64_t> driftMateWalked;

/// The scene's detail or its teams changed.
inline Signal<> driftSceneChanged;
/// The own team changed (its members, or the team itself), or the members of the team picked in the list arrived.
inline Signal<> driftTeamChanged;
/// The raft's run changed: it began, set off, its bandits moved or fought, or it ended.
inline Signal<> driftRunChanged;
/// A player's joining filled the own team: a lobby whose start-when-full is chosen sets off.
inline Signal<> driftTeamFilled;
/// The entry's answer arrived and no lobby is open: the lobby opens on it.
inline Signal<> driftLobbyWanted;
/// A ready answer began a run: the raft opens.
inline Signal<> driftRaftWanted;
/// The team that a chat call named was full or gone once its scene had arrived: the lobby that the call opens says so.
inline Signal<> driftCallRefused;

/// The own team, as the last list of its members left it. Nothing outside a team.
struct DriftOwnTeam {
    std::string team_id;
    std::vector<DriftTeamMember> members;
};
inline auto& driftTeam = roleStore<std::optional<DriftOwnTeam>>();
/// The members of the team last picked in the lobby.
inline auto& driftQueriedTeam = roleStore<std::optional<DriftOwnTeam>>();
/// The team chosen in the lobby while the player is in none: the one picked in the list, or the one just left or
/// kicked out of while others stay in it. Empty when none is.
inline auto& driftPickedTeam = roleStore<std::string>();

/// The last chunk of a scene's answer: the first replaces what is held, a later one adds its teams.
void bookDriftEntry(const Packet_S2C_DriftWarEntryResult& chunk);
/// The team of that id among the scene's teams, or null.
const DriftTeamInfo* findDriftTeam(std::string_view teamId);
/// A count notice told how many teams some scenes hold: an open lobby shows them on their tiles.
inline Signal<const std::vector<DriftSceneTeamTally>&> driftSceneCountsTold;

/// The lead role as a member of its own team.
DriftTeamMember ownDriftMember();
/// Whether the lead role leads the own team.
bool leadsDriftTeam();

/// Counts a run's end or the own exit: a rest-income time is spent, never below none.
void spendDriftRestIncome();
/// The player leaves the run that has ended: it takes one of the paid runs and is over, with its team.
void leaveEndedDriftRun();
/// Asks for a river's lobby, which becomes the river chosen; with the team of a chat call, that team is joined once
/// the lobby has come whole. False, and nothing is sent, while an entry waits.
bool askDriftScene(int scene, std::optional<std::string_view> calledTeam = std::nullopt);
/// Whether the lobby shows that river: the one of the last entry asked for.
bool isChosenDriftScene(int scene);
/// A lobby is built anew: the team of an earlier visit or run, and the team looked at, are over.
void forgetDriftTeams();
/// The lobby that an entry's answer would open is not wanted, as the player gave up waiting and went on: the server,
/// which has put the role in the river's lobby, hears that he left it, and a team that a chat call named with the
/// entry is not joined.
void declineDriftLobby();

}  // namespace ink

namespace ink {

/// An entry asked for: the river, and the team that a chat call asked to join once the river's answer is whole.
struct DriftEntryAsk {
    int scene{};
    std::optional<std::string> calledTeam;
};

/// The drift requests whose answers open a screen: an entry waits for its last chunk, a ready for its answer.
struct DriftRequests {
    /// An entry sent after the last one's time-out is answered after it: each answer is read by its own entry, and
    /// one for a river that the player has left for another since shows nothing.
    PendingRequestQueue<DriftEntryAsk> entering;
    /// The answer being read opens no lobby: its chat call, on its last chunk, joins no team.
    bool lobbyDeclined = false;
    /// The server answers every go, a refusal too: a go sent again after its time-out is answered twice, and the answer
    /// that takes the team on its raft may be the second. Each go keeps the lobby that sent it: once that lobby has
    /// closed, its answer takes nobody on the raft.
    PendingRequestQueue<Asker> readying;
    /// The role that a kick named: its answer takes that member off the own team. A kick sent after the last one's
    /// time-out is answered after it, each answer taking off the member that its own kick named.
    PendingRequestQueue<std::int64_t> kicking;
    /// A purchase of one more paid run, with the lobby that asked: each answer books the run its own purchase bought,
    /// and a refusal is told only over that lobby, not over where the player has gone since.
    PendingRequestQueue<Asker> buyingIncome;
    /// A boost and an assassin's call, each with the raft that asked: the server answers each one, a refusal too, and
    /// a refusal is told only over that raft, not over the lobby or the map that the player has gone on to since.
    PendingRequestQueue<Asker> boosting;
    PendingRequestQueue<Asker> callingAssassin;
};
inline auto& driftRequests = roleStore<DriftRequests>();

}  // namespace ink
