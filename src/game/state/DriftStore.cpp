#include "game/state/DriftStore.h"

#include <algorithm>

#include "game/state/RoleStore.h"

namespace ink {

bool isDriftRunOn() {
    return driftRun && !driftRun->isEnded();
}

void bookDriftEntry(const Packet_S2C_DriftWarEntryResult& chunk) {
    if (chunk.header.isFirst()) {
        driftData = chunk.data;
        driftSceneCounts.clear();
        for (const DriftSceneTeamCount& count : chunk.data.scenes) driftSceneCounts[count.scene_id] = count.team_count;
    } else {
        driftData.teams.insert(driftData.teams.end(), chunk.data.teams.begin(), chunk.data.teams.end());
    }
}

const DriftTeamInfo* findDriftTeam(std::string_view teamId) {
    const auto found = std::ranges::find(driftData.teams, teamId, &DriftTeamInfo::team_id);
    return found == driftData.teams.end() ? nullptr : &*found;
}

void bookDriftSceneCounts(const std::vector<DriftSceneTeamTally>& counts) {
    for (const DriftSceneTeamTally& count : counts) driftSceneCounts[count.scene_id] = count.team_count;
}

int driftTeamCountOf(int scene) {
    if (scene == driftData.scene_id) return static_cast<int>(driftData.teams.size());
    const auto found = driftSceneCounts.find(scene);
    return found == driftSceneCounts.end() ? 0 : found->second;
}

DriftTeamMember ownDriftMember() {
    return {.role_id = g_leadHero.roleid,
            .hero_id = g_leadHero.hero_id,
            .level = g_leadHero.level,
            .inner_fc_value = g_leadHero.inner_force_lvl,
            .name = g_leadHero.rolename,
            .innerforce_round = g_leadHero.inner_force_round};
}

bool leadsDriftTeam() {
    return driftTeam && !driftTeam->members.empty() && driftTeam->members.front().role_id == g_leadHero.roleid;
}

void spendDriftRestIncome() {
    g_leadHero.drift_rest_income = std::max(0, g_leadHero.drift_rest_income - 1);
}

}  // namespace ink
