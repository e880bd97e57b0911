/*
 * Asks for an instance's open teams and answers questions from the list held in
 * `g_teamInstanceList`. That list and `g_teamInstanceListOf` belong together: one holds the teams,
 * the other their instance, and `forgetTeamList` clears both.
 */
#include "game/state/TeamStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/state/RoleStore.h"

namespace ink {

bool askForTeams(int instanceId) {
    if (!teamListsAsked.begin(instanceId)) return false;
    send(Packet_C2S_EnterTeamInstance{instanceId});
    return true;
}

bool listsTeamsOf(int instanceId) {
    return g_teamInstanceList && g_teamInstanceListOf == instanceId;
}

void forgetTeamList() {
    g_teamInstanceList.reset();
    g_teamInstanceListOf.reset();
}

InstanceTeamEntry* findListedTeam(std::optional<ReportID> teamId) {
    if (!teamId || !g_teamInstanceList) return nullptr;
    // The result points into the list itself, so it must not be kept past a change or reset of the
    // list.
    const auto found = std::ranges::find(*g_teamInstanceList, *teamId, &InstanceTeamEntry::team_id);
    return found == g_teamInstanceList->end() ? nullptr : &*found;
}

std::optional<std::string_view> obstacleToJoining(ReportID teamId) {
    // Stamina is tested before the lookup, so a lack of it is reported even for a team that is not
    // listed.
    if (checkStaminaIsNotEnough(TEAM_BATTLE_STAMINA)) return "battle.label.staminaTip";
    const InstanceTeamEntry* team = findListedTeam(teamId);
    if (!team) return std::nullopt;
    if (team->joinCondition == TeamJoinCondition::SameAlliance && team->league_id != g_leadHero.alliance_id)
        return "common.label.notSameLeague";
    if (team->joinCondition == TeamJoinCondition::SameGang && team->gang_id != g_leadHero.iGangId)
        return "common.label.notSameGang";
    return std::nullopt;
}

}  // namespace ink
