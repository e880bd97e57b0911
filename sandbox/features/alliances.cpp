// The alliances: joining, following the gang or waiting for it, leaving for gold, the two daily tasks, the material
// ranking and its commission, and the outcome of the last seal event. Three alliances share the world; the veteran's
// gang belongs to the first, and a new role chooses.
#include "sandbox/Alliances.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/formulas/gangRules.h"
#include "game/formulas/rewards.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_league.h"
#include "game/tables/xml_reward.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int ALLIANCES = 3;
/// What a random join brings, as the pick panel's hints promise; a chosen alliance brings nothing.
constexpr int RANDOM_JOIN_GOLD = 100;
constexpr int EXIT_BASE_PRICE = 314;
constexpr int EXIT_STEP_PRICE = 315;
constexpr int ALLIANCE_DAILY_POINTS = 1500;

int& allianceOf(Session& session) {
    return session.state<RoleRecord>().alliance_id;
}

SandboxGang* gangOf(Session& session) {
    return session.sandbox.state<GangWorld>().find(session.state<RoleRecord>().iGangId);
}

/// Everyone connected hears of a role that has joined an alliance.
void tellJoined(Session& session) {
    const RoleRecord& role = session.state<RoleRecord>();
    session.sandbox.push(Packet_s2c_AlliJoinNtf{.characID = role.roleid, .name = role.rolename});
}

void join(Session& session, const Packet_c2s_AlliJoin& request) {
    RoleRecord& role = session.state<RoleRecord>();
    SandboxGang* gang = gangOf(session);
    const bool chairs = gang && role.gang_position == GANG_POSITION_CHAIRMAN;
    const bool known = request.alliID >= ANY_ALLIANCE && request.alliID <= ALLIANCES;
    if (role.alliance_id > 0 || !known || (gang && !chairs)) {
        return session.send(Packet_s2c_AlliJoin{.result = AlliResult::Refused});
    }
    const bool random = request.alliID == ANY_ALLIANCE;
    const int alliance = random ? static_cast<int>(role.roleid % ALLIANCES) + 1 : request.alliID;
    role.alliance_id = alliance;
    if (chairs) gang->alliance = alliance;
    const int gold = random ? RANDOM_JOIN_GOLD : 0;
    if (random) grantReward(session, {.gold = RANDOM_JOIN_GOLD});
    session.send(Packet_s2c_AlliJoin{.result = AlliResult::Ok, .gold = gold, .alliID = alliance});
    tellJoined(session);
}

void follow(Session& session, const Packet_c2s_AlliJoinFollow&) {
    const SandboxGang* gang = gangOf(session);
    if (!gang || allianceOf(session) > 0) return session.send(Packet_s2c_AlliJoinFollow{.result = AlliResult::Refused});
    const int alliance = gang->alliance > 0 ? gang->alliance : ALLIANCE_NOT_CHOSEN;
    allianceOf(session) = alliance;
    session.send(Packet_s2c_AlliJoinFollow{.result = AlliResult::Ok, .alliID = alliance});
    if (alliance > 0) tellJoined(session);
}

void leave(Session& session, const Packet_c2s_AlliExit&) {
    RoleRecord& role = session.state<RoleRecord>();
    AllianceRound& round = session.state<AllianceRound>();
    const double price =
        calcAlliExitCost(round.exits, g_goldconfig.at(EXIT_BASE_PRICE), g_goldconfig.at(EXIT_STEP_PRICE));
    // A gang member leaves only with the gang.
    if (role.alliance_id <= 0 || role.iGangId != 0 || !role.payGold(price)) {
        return session.send(Packet_s2c_AlliExit{.result = AlliResult::Refused, .gold = role.golds});
    }
    role.alliance_id = 0;
    ++round.exits;
    session.send(Packet_s2c_AlliExit{.result = AlliResult::Ok, .gold = role.golds});
}

std::int16_t progress(int count, bool taken) {
    return static_cast<std::int16_t>(taken ? ALLIANCE_TASK_TAKEN : count);
}

void tellTasks(Session& session, const Packet_c2s_AlliGetTasks&) {
    const AllianceRound& round = session.state<AllianceRound>();
    session.send(Packet_s2c_AlliGetTasks{{{.taskID = 1, .count = progress(round.material, round.materialTaken)},
                                          {.taskID = 2, .count = progress(round.enemies, round.enemiesTaken)}}});
}

void claimTask(Session& session, const Packet_c2s_AlliGetReward& request) {
    AllianceRound& round = session.state<AllianceRound>();
    const bool material = request.taskID == AllianceTask::Material;
    const AllianceTaskConfig* task = g_leagueConfig->tasks.taskList.find(static_cast<int>(request.taskID));
    bool& taken = material ? round.materialTaken : round.enemiesTaken;
    if (!task || taken || (material ? round.material : round.enemies) < task->count) {
        return session.send(Packet_s2c_AlliGetReward{AlliResult::Refused});
    }
    taken = true;
    grantAndReport(session, g_rewardConfig.at(task->reward));
    session.send(Packet_s2c_AlliGetReward{AlliResult::Ok});
}

/// The role's part of the commission: its points of the day against the most a day can bring.
double shareOf(int points) {
    return static_cast<double>(points) / ALLIANCE_DAILY_POINTS;
}

bool mayTakeCommission(const AllianceRound& round) {
    return round.points > 0 && !round.commissionTaken;
}

/// The alliance's gangs by the material they brought in, the most first: the first that the list holds, and the
/// role's own gang, which is of the role's alliance, at its place or else in the last row.
std::vector<AlliGangMaterial> gangRanking(Session& session, int alliance) {
    const int ownGang = session.state<RoleRecord>().iGangId;
    std::vector<AlliGangMaterial> ranked;
    for (const SandboxGang& gang : session.sandbox.state<GangWorld>().gangs) {
        if (gang.alliance != alliance && gang.id != ownGang) continue;
        ranked.push_back({.gangID = gang.id, .gangName = gang.name.in(session.edition), .robCount = gang.contris / 3});
    }
    std::ranges::stable_sort(ranked, std::greater{}, &AlliGangMaterial::robCount);
    if (ranked.size() <= MAX_TOP_GANG_COUNT) return ranked;
    const auto own = std::ranges::find(ranked, ownGang, &AlliGangMaterial::gangID);
    if (own != ranked.end() && static_cast<std::size_t>(own - ranked.begin()) >= MAX_TOP_GANG_COUNT)
        ranked[MAX_TOP_GANG_COUNT - 1] = *own;
    ranked.resize(MAX_TOP_GANG_COUNT);
    return ranked;
}

void tellMaterial(Session& session, const Packet_c2s_AlliGetMaterial&) {
    const int alliance = allianceOf(session);
    const AllianceRound& round = session.state<AllianceRound>();
    if (alliance <= 0)
        return session.send(Packet_s2c_AlliGetMaterial{.exitTimes = static_cast<std::int16_t>(round.exits)});
    Packet_s2c_AlliGetMaterial reply{.result = AlliResult::Ok,
                                     .curItemCount = session.sandbox.state<AllianceWorld>().store(alliance),
                                     .leftRobCount = round.points,
                                     .curRatio = shareOf(round.points),
                                     .rewardRatio = 1,
                                     .isAllow = static_cast<std::int8_t>(mayTakeCommission(round)),
                                     .exitTimes = static_cast<std::int16_t>(round.exits)};
    reply.gangs = gangRanking(session, alliance);
    session.send(reply);
}

void takeCommission(Session& session, const Packet_c2s_AlliGetMaterialReward&) {
    AllianceRound& round = session.state<AllianceRound>();
    if (allianceOf(session) <= 0 || !mayTakeCommission(round)) {
        return session.send(Packet_s2c_AlliGetMaterialReward{AlliResult::Refused});
    }
    round.commissionTaken = true;
    const ResourceReward commission = allianceCommission(shareOf(round.points));
    // The contribution that the window shows goes to the role's points and, with the notice of the totals, to the
    // gang's total, as a donation's does.
    if (gangOf(session)) session.state<GangStanding>().points += commission.gangcontris;
    grantAndReport(session, commission);
    session.send(Packet_s2c_AlliGetMaterialReward{AlliResult::Ok});
}

/// The veteran's day holds a seal event: it starts a few minutes after his first login.
constexpr double SEAL_STARTS_AFTER_LOGIN = 2 * 60;

void tellSealStatus(Session& session, const Packet_c2s_alliSealStatusQuery&) {
    SealEvent& event = session.sandbox.state<SealEvent>();
    session.send(Packet_s2c_AlliSealStatusQuery{event.running ? 1 : 0});
    if (!session.role().isVeteran() || std::exchange(event.scheduled, true)) return;
    Sandbox& sandbox = session.sandbox;
    sandbox.after(SEAL_STARTS_AFTER_LOGIN, [&sandbox] { startSealEvent(sandbox); });
}

void tellLeader(Session& session, const Packet_c2s_alliSealQueryLeader&) {
    session.send(Packet_s2c_AlliUpdateQueryLeader{sealLeader(session)});
}

const Feature alliances([](Sandbox& sandbox) {
    sandbox.on(join);
    sandbox.on(follow);
    sandbox.on(leave);
    sandbox.on(tellTasks);
    sandbox.on(claimTask);
    sandbox.on(tellMaterial);
    sandbox.on(takeCommission);
    sandbox.on(tellSealStatus);
    sandbox.on(tellLeader);
});

}  // namespace
}  // namespace ink::sandbox
