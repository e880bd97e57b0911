/*
 * Keeps the client's picture of the drift war, from the lobby's teams to the raft run, and sends
 * the requests to enter and leave. The lobby side fills driftData chunk by chunk and tracks the
 * chosen river; the run side books walks and fights into driftRun, from which scores and places
 * are read. Walks and fights change nothing once the run has ended, though its members and scores
 * can still be read until it is left.
 */
#include "game/state/DriftStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_goldconfig.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// The rows of the gold price table for a boost and for an assassin call.
constexpr int GROW_PRICE_ROW = 308, ASSASSIN_PRICE_ROW = 309;
/// The assassin's price rises by its base with every this many calls.
constexpr int CALLS_PER_RISE = 5;

}  // namespace

bool isDriftRunOn() {
    return driftRun && !driftRun->isEnded();
}

std::int32_t driftKillScore(std::int64_t roleId) {
    if (!driftRun) return 0;
    // Looked up with find, as the index operator would add an entry for a role that is only asked
    // about.
    const auto found = driftRun->killScore.find(roleId);
    return found == driftRun->killScore.end() ? 0 : found->second;
}

std::vector<DriftWarMember> rankedDriftMembers() {
    if (!driftRun) return {};
    std::vector<DriftWarMember> members = driftRun->members;
    // The sort works on a copy, so the run keeps its own member order.
    std::ranges::stable_sort(members, std::greater{},
                             [](const DriftWarMember& member) { return driftKillScore(member.member.role_id); });
    return members;
}

int driftPlaceOf(std::int64_t roleId) {
    const std::vector<DriftWarMember> members = rankedDriftMembers();
    const auto found =
        std::ranges::find(members, roleId, [](const DriftWarMember& each) { return each.member.role_id; });
    return found == members.end() ? 0 : static_cast<int>(found - members.begin()) + 1;
}

double driftGrowPrice() {
    return g_goldconfig.at(GROW_PRICE_ROW);
}

double driftAssassinPrice(int callFatTimes) {
    // Whole steps only: calls 0 to 4 cost the base price, 5 to 9 twice that, and 12 gives 12 / 5 =
    // 2 rises, so three times. A negative count is taken as 0.
    const int rises = std::max(0, callFatTimes) / CALLS_PER_RISE;
    return g_goldconfig.at(ASSASSIN_PRICE_ROW) * (1 + rises);
}

bool isDriftFatAssassin(int modelId) {
    const DriftEnemy* enemy = g_drift->enemies.find(modelId);
    return enemy && enemy->isFatAssassin();
}

void bookDriftWalk(std::int64_t roleId, const DriftMateWalk& walk) {
    if (!isDriftRunOn()) return;
    const auto member =
        std::ranges::find(driftRun->members, roleId, [](const DriftWarMember& each) { return each.member.role_id; });
    if (member == driftRun->members.end()) return;
    // The member stands at the walk's end from now on, while the stored walk keeps both ends.
    member->x = walk.toX;
    member->y = walk.toY;
    driftRun->walks[roleId] = walk;
    driftMateWalked.emit(roleId);
}

DriftFightBooked bookDriftFight(const DriftFight& fight) {
    DriftFightBooked booked{.fight = fight, .own = fight.role_id == g_leadHero.roleid};
    // With no run on, only the fight and whose it was are filled in; model_id stays 0 and nobody
    // scores.
    if (!isDriftRunOn()) return booked;
    DriftRun& run = *driftRun;
    if (const auto found = run.monsters.find(fight.npc_id); found != run.monsters.end()) {
        // Read before the erase below, which makes the iterator invalid; the score and the report
        // still need the row.
        booked.model_id = found->second.model_id;
        if (fight.battle_result == DriftBattleResult::BothFell || fight.battle_result == DriftBattleResult::NpcFell) {
            run.monsters.erase(found);
        } else {
            // The target is set along with the position, so that an NPC left standing has no walk
            // to finish.
            found->second.x = found->second.dstX = fight.npc_x;
            found->second.y = found->second.dstY = fight.npc_y;
        }
    }
    for (DriftWarMember& member : run.members) {
        if (member.member.role_id != fight.role_id) continue;
        member.x = fight.role_x;
        member.y = fight.role_y;
    }
    // An assassin that a member called scores for the caller; one that came with a wave scores for nobody.
    if (isDriftFatAssassin(booked.model_id)) {
        if (const auto caller = run.fatList.find(fight.npc_id); caller != run.fatList.end())
            booked.scorer = caller->second;
    } else {
        booked.scorer = fight.role_id;
    }
    if (booked.scorer) {
        // A member without a score yet starts from 0, as the map makes the entry here.
        std::int32_t& score = run.killScore[*booked.scorer];
        score = saturatingAdd(score, fight.role_score);
    }
    if (booked.own) {
        const DriftEnemy* enemy = g_drift->enemies.find(booked.model_id);
        // An NPC without a table row is still reported, with an empty name, so the fight can be
        // replayed.
        run.reports.push_back({fight.report_id, fight.battle_result, enemy ? enemy->xmlNPCName : std::string()});
    }
    return booked;
}

void bookDriftEntry(const Packet_S2C_DriftWarEntryResult& chunk) {
    if (chunk.header.isFirst()) {
        driftData = chunk.data;
    } else {
        driftData.teams.insert(driftData.teams.end(), chunk.data.teams.begin(), chunk.data.teams.end());
    }
}

const DriftTeamInfo* findDriftTeam(std::string_view teamId) {
    // The result points into driftData.teams, so it must not be kept past the next booked chunk,
    // which may move or replace the teams.
    const auto found = std::ranges::find(driftData.teams, teamId, &DriftTeamInfo::team_id);
    return found == driftData.teams.end() ? nullptr : &*found;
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
    // The first member in the list is the leader; an empty list has none.
    return driftTeam && !driftTeam->members.empty() && driftTeam->members.front().role_id == g_leadHero.roleid;
}

void spendDriftRestIncome() {
    g_leadHero.drift_rest_income = std::max(0, g_leadHero.drift_rest_income - 1);
}

bool askDriftScene(int scene, std::optional<std::string_view> calledTeam) {
    // While an entry waits, the river and the call that its answer is read by stay as they were.
    DriftEntryAsk ask{.scene = scene};
    if (calledTeam) ask.calledTeam = std::string(*calledTeam);
    // The queue has to accept the entry before the river changes and the message goes out.
    if (!driftRequests.entering.begin(std::move(ask))) return false;
    sceneId = scene;
    send(Packet_C2S_DriftWarEntry{scene});
    return true;
}

bool isChosenDriftScene(int scene) {
    return sceneId && *sceneId == scene;
}

void forgetDriftTeams() {
    driftTeam.reset();
    driftQueriedTeam.reset();
    driftPickedTeam.clear();
}

void declineDriftLobby() {
    driftRequests.lobbyDeclined = true;
    send(Packet_C2S_DriftWarExitNtf{});
}

void leaveEndedDriftRun() {
    spendDriftRestIncome();
    send(Packet_C2S_DriftWarExitNtf{});
    driftRun.reset();
    // The teams picked or looked at in the lobby are left alone here; forgetDriftTeams clears
    // those.
    driftTeam.reset();
}

}  // namespace ink
