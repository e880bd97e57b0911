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

void spendDriftRestIncome() {
    g_leadHero.drift_rest_income = std::max(0, g_leadHero.drift_rest_income - 1);
}

}  // namespace ink
