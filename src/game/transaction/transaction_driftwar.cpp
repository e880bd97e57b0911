#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/state/DriftStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

bool isOwnRole(std::int64_t roleId) {
    return roleId == g_leadHero.roleid;
}

void setGold(double gold) {
    g_leadHero.golds = gold;
    updateTotalGold();
}

void gainXiuwei(int xiuwei) {
    g_leadHero.xiuwei = saturatingAdd(g_leadHero.xiuwei, xiuwei);
    g_getxiuwei = xiuwei;
    updateTotalXiuwei();
}

/// The lobby's row of a team shows how many it holds.
void countTeam(std::string_view teamId, int count) {
    auto found = std::ranges::find(driftData.teams, teamId, &DriftTeamInfo::team_id);
    if (found != driftData.teams.end()) found->member_count = count;
}

/// The row of the own team counts the members that the team holds now.
void countOwnTeam() {
    if (driftTeam) countTeam(driftTeam->team_id, static_cast<int>(driftTeam->members.size()));
}

/// When the leader that the own team's row shows has gone, the first who is left leads it there. The row takes the
/// whole record, so that the name's colour and badge are the new leader's own, not those of the one who left.
void showFirstAsLeader(const std::string& goneName) {
    if (!driftTeam || driftTeam->members.empty()) return;
    auto row = std::ranges::find(driftData.teams, driftTeam->team_id, &DriftTeamInfo::team_id);
    if (row != driftData.teams.end() && row->teamer.name == goneName) row->teamer = driftTeam->members.front();
}

/// The player is out of the own team: while others stay in it, the lobby goes on showing it with them, to be joined
/// again; a team left empty is chosen no more.
void viewLeftTeam() {
    if (driftTeam && !driftTeam->members.empty()) {
        driftPickedTeam = driftTeam->team_id;
        driftQueriedTeam = *driftTeam;
    } else {
        driftPickedTeam.clear();
        driftQueriedTeam.reset();
    }
    driftTeam.reset();
}

/// A chat call joins its team once the whole scene has arrived, as the team may come in any chunk.
void answerChatCall(const std::optional<std::string>& called) {
    if (!called) return;
    const DriftTeamInfo* team = findDriftTeam(*called);
    if (team && team->member_count < DRIFT_TEAM_FULL) {
        send(Packet_C2S_DriftWarJoinTeam{PaddedTeamId{*called}});
        return;
    }
    driftCallRefused.emit();
}

void transaction_DriftWarEntryResult(const Packet_S2C_DriftWarEntryResult& reply) {
    // Each answer is read by the oldest entry for its river, which its last chunk takes: an entry sent again after the
    // time-out is answered twice, and one whose answer never came stands in front of no other river's. An answer that
    // no entry asked for books nothing.
    const auto forItsRiver = [&reply](const DriftEntryAsk& ask) { return ask.scene == reply.data.scene_id; };
    if (!driftRequests.entering.findFirst(forItsRiver)) return;
    std::optional<DriftEntryAsk> answered;
    if (reply.header.isLast()) answered = driftRequests.entering.takeFirst(forItsRiver);
    // The answer for a river that the player has left for another since shows nothing.
    if (!isChosenDriftScene(reply.data.scene_id)) return;
    bookDriftEntry(reply);
    driftSceneChanged.emit();
    // The first chunk opens the lobby, which forgets the team of an earlier visit or run; later ones refresh it, even
    // before its scene has begun to run. An open lobby that it refreshes keeps its team.
    if (reply.header.isFirst()) {
        driftRequests.lobbyDeclined = false;
        driftLobbyWanted.emit();
    }
    if (answered && !driftRequests.lobbyDeclined) answerChatCall(answered->calledTeam);
}

void transaction_DriftWarQueryTeamsInfoResult(const Packet_S2C_DriftWarQueryTeamsInfoResult& reply) {
    if (reply.result != DriftResult::Done) return;
    driftQueriedTeam = DriftOwnTeam{reply.team_id, reply.members};
    driftTeamChanged.emit();
}

void transaction_DriftWarCreateTeamResult(const Packet_S2C_DriftWarCreateTeamResult& reply) {
    if (reply.result != DriftResult::Done) return;
    driftTeam = DriftOwnTeam{.team_id = reply.team_id, .members = {ownDriftMember()}};
    // The new team has its row at once; the scene's notice of it adds no second.
    if (!findDriftTeam(reply.team_id)) {
        driftData.teams.push_back({.team_id = reply.team_id, .member_count = 1, .teamer = ownDriftMember()});
    }
    driftTeamChanged.emit();
    driftSceneChanged.emit();
}

void transaction_DriftWarJoinTeamResult(const Packet_S2C_DriftWarJoinTeamResult& reply) {
    if (reply.result != DriftResult::Done) return;
    driftTeam = DriftOwnTeam{reply.team_id, reply.members};
    if (const DriftTeamInfo* joined = findDriftTeam(reply.team_id)) countTeam(reply.team_id, joined->member_count + 1);
    driftTeamChanged.emit();
    driftSceneChanged.emit();
}

void transaction_DriftWarJoinTeamNtf(const Packet_S2C_DriftWarJoinTeamNtf& reply) {
    if (!driftTeam) return;
    auto& members = driftTeam->members;
    const auto same = [&](const DriftTeamMember& member) {
        return member.role_id == reply.member.role_id && member.server_id == reply.member.server_id;
    };
    // A joining told twice, as after the player's own join answer already listed him, takes no second place.
    if (std::ranges::none_of(members, same)) members.push_back(reply.member);
    countOwnTeam();
    driftTeamChanged.emit();
    driftSceneChanged.emit();
    if (std::ssize(members) >= DRIFT_TEAM_FULL) driftTeamFilled.emit();
}

void transaction_DriftWarLeaveTeamResult(const Packet_S2C_DriftWarLeaveTeamResult& reply) {
    // The server's yes takes the player out of the team, even from a list of members that lacked his own record.
    if (reply.result != DriftResult::Done || !driftTeam) return;
    if (const DriftTeamInfo* left = findDriftTeam(driftTeam->team_id)) {
        countTeam(left->team_id, std::max(left->member_count - 1, 0));
    }
    std::erase_if(driftTeam->members, [](const DriftTeamMember& member) { return isOwnRole(member.role_id); });
    showFirstAsLeader(g_leadHero.rolename);
    viewLeftTeam();
    driftTeamChanged.emit();
    driftSceneChanged.emit();
}

/// A member is gone from the own team; the player itself, when kicked, is out of it.
void dropMember(const DriftMemberId& gone) {
    if (!driftTeam) return;
    // Teams gather players of several servers, whose role ids are only unique within each: a member is the one of that
    // role on that server. The player's own record may carry no server.
    const bool own = isOwnRole(gone.member_id);
    const auto isGone = [&](const DriftTeamMember& member) {
        return member.role_id == gone.member_id && (own || member.server_id == gone.server_id);
    };
    const auto found = std::ranges::find_if(driftTeam->members, isGone);
    const std::string goneName = found != driftTeam->members.end() ? found->name : std::string{};
    std::erase_if(driftTeam->members, isGone);
    if (!goneName.empty()) showFirstAsLeader(goneName);
    countOwnTeam();
    if (own) viewLeftTeam();
    driftTeamChanged.emit();
    driftSceneChanged.emit();
}

void transaction_DriftWarLeaveTeamNtf(const Packet_S2C_DriftWarLeaveTeamNtf& reply) {
    dropMember(reply);
}

void transaction_DriftWarKickOutResult(const Packet_S2C_DriftWarKickOutResult& reply) {
    const auto kicked = driftRequests.kicking.take();
    if (reply.result != DriftResult::Done) return;
    if (!kicked || !driftTeam) return;
    std::erase_if(driftTeam->members, [&](const DriftTeamMember& member) { return member.role_id == *kicked; });
    countOwnTeam();
    driftTeamChanged.emit();
    driftSceneChanged.emit();
}

void transaction_DriftWarKickOutNtf(const Packet_S2C_DriftWarKickOutNtf& reply) {
    dropMember(reply);
}

void transaction_DriftWarTeamAddNtf(const Packet_S2C_DriftWarTeamAddNtf& reply) {
    if (findDriftTeam(reply.team_id)) return;
    driftData.teams.push_back({.team_id = reply.team_id, .member_count = 1, .teamer = reply.teamer});
    driftSceneChanged.emit();
}

void transaction_DriftWarDecNtf(const Packet_S2C_DriftWarDecNtf& reply) {
    if (!std::erase_if(driftData.teams, [&](const DriftTeamInfo& team) { return team.team_id == reply.team_id; }))
        return;
    // The team looked at is gone with its members. The own team's end is told by its leave or kick, or by its raft.
    if (driftPickedTeam == reply.team_id) {
        driftPickedTeam.clear();
        driftQueriedTeam.reset();
        driftTeamChanged.emit();
    }
    driftSceneChanged.emit();
}

void transaction_DriftWarSceneTeamCountNtf(const Packet_S2C_DriftWarSceneTeamCountNtf& reply) {
    driftSceneCountsTold.emit(reply.scenes);
}

void transaction_DriftWarTeamMemberChangeNtf(const Packet_S2C_DriftWarTeamMemberChangeNtf& reply) {
    // A team of another river has no row here, even under the same id.
    if (!sceneId || reply.scene_id != *sceneId) return;
    auto found = std::ranges::find(driftData.teams, reply.team_id, &DriftTeamInfo::team_id);
    if (found == driftData.teams.end()) return;
    found->member_count = reply.member_count;
    // A new leader brings the colour and badge of his own inner force along with his name.
    if (reply.teamer) found->teamer = *reply.teamer;
    driftSceneChanged.emit();
}

void transaction_DriftWarReadyResult(const Packet_S2C_DriftWarReadyResult& reply) {
    const std::optional<Asker> asked = driftRequests.readying.take();
    if (reply.result != DriftResult::Done || isDriftRunOn()) return;
    // A go whose lobby has closed since, the player having given up the wait and gone back to the map, opens no raft
    // over what the player went on to. The leader's go takes the whole team, and the server answers it to every
    // member: one who sent no go rides while he is in the team, which the lobby's closing and the run's end leave.
    if (asked ? !asked->open<Owner>() : !driftTeam) return;
    driftRun = DriftRun{.members = reply.members};
    driftRunChanged.emit();
    driftRaftWanted.emit();
}

void addMonsters(const std::vector<DriftMonster>& monsters) {
    for (const DriftMonster& monster : monsters) driftRun->monsters[monster.npc_id] = monster;
}

void transaction_DriftWarStartNtf(const Packet_S2C_DriftWarStartNtf& reply) {
    if (!isDriftRunOn() || driftRun->started) return;
    driftRun->started = true;
    driftRun->team_id = reply.team_id;
    // The first wave is the whole of the raft's bandits.
    driftRun->monsters.clear();
    addMonsters(reply.monsters);
    driftRunChanged.emit();
}

void transaction_DriftWarNpcFlushNtf(const Packet_S2C_DriftWarNpcFlushNtf& reply) {
    if (!isDriftRunOn()) return;
    addMonsters(reply.monsters);
    driftRunChanged.emit();
}

void transaction_DriftWarNpcMoveNtf(const Packet_S2C_DriftWarNpcMoveNtf& reply) {
    if (!isDriftRunOn()) return;
    for (const DriftNpcMove& move : reply.npcs) {
        auto found = driftRun->monsters.find(move.npcId);
        if (found == driftRun->monsters.end()) continue;
        found->second.dstX = move.dstX;
        found->second.dstY = move.dstY;
    }
    driftRunChanged.emit();
}

void transaction_DriftWarCallAssassinResult(const Packet_S2C_DriftWarCallAssassinResult& reply) {
    // An answer to no call books nothing; a refusal is told only over the raft that called, while the player waits
    // there: once the wait gave up he has gone on, even on that raft.
    const bool waitedFor = driftRequests.callingAssassin.isWaiting();
    const std::optional<Asker> asked = driftRequests.callingAssassin.take();
    if (!asked) return;
    const int calls = driftRun ? driftRun->callFatTimes : 0;
    if (reply.result != DriftResult::Done) {
        if (!waitedFor || !asked->open<Owner>()) return;
        return showTip(holdsGold(driftAssassinPrice(calls)) ? "drift.label.cannotcallFat"
                                                            : "common.label.notEnoughGold");
    }
    setGold(reply.gold);
    if (driftRun) driftRun->callFatTimes = calls + 1;
    driftRunChanged.emit();
}

/// A called assassin comes to every member's raft, with the name of its caller.
void transaction_DriftWarCallAssassinNtf(const Packet_S2C_DriftWarCallAssassinNtf& reply) {
    if (!isDriftRunOn()) return;
    driftRun->monsters[reply.monster.npc_id] = reply.monster;
    driftRun->fatList[reply.monster.npc_id] = reply.role_id;
    driftRunChanged.emit();
}

/// Booked while the run lasts, also while the raft is not the running scene (as under a replay): the scores, lives and
/// bandits are then the server's when the raft shows again, where a fight left out would leave them behind for good.
void showFight(const DriftFight& fight) {
    if (!isDriftRunOn()) return;
    const DriftFightBooked booked = bookDriftFight(fight);
    driftFightShown.emit(booked);
    driftRunChanged.emit();
}

/// A refused fight shows nothing: the role stands where its walk ended.
void transaction_DriftWarFightResult(const Packet_S2C_DriftWarFightResult& reply) {
    if (reply.result == DriftResult::Done) showFight(reply.fight);
}

void transaction_DriftWarFightNtf(const Packet_S2C_DriftWarFightNtf& reply) {
    showFight(reply.fight);
}

// Once the wait gave up the player has gone on, even in the lobby that asked: the time bought is booked with no tip
// over it. Its outcome, a purchase or a refusal, is told once that lobby has closed, wherever he went.
void transaction_DriftWarBuyIncomeResult(const Packet_S2C_DriftWarBuyIncomeResult& reply) {
    const bool waitedFor = driftRequests.buyingIncome.isWaiting();
    const std::optional<Asker> asked = driftRequests.buyingIncome.take();
    if (!asked) return;
    const bool told = waitedFor || !isStillOpen(*asked);
    switch (reply.result) {
        case DriftIncomeResult::Bought: {
            const double spent = g_leadHero.golds - reply.gold;
            setGold(reply.gold);
            ++driftData.buy_count;
            if (told) {
                showTipText(joinWords({commonText("common.label.cost"), goldAmount(std::floor(spent)),
                                       commonText("drift.label.addOneTime")}));
            }
            break;
        }
        case DriftIncomeResult::PaidWithTicket:
            if (const auto ticket = getCurrentItemId(DRIFT_TICKET_MODEL)) setCurrentItemCount(*ticket, -1);
            if (told) showTipText(joinWords({commonText("drift.label.ticket"), commonText("drift.label.addOneTime")}));
            break;
        case DriftIncomeResult::TooLittleGold:
            // While the player waits, over the lobby that asked only.
            if (isToldFor(waitedFor, *asked)) {
                showTip("common.label.notEnoughGold");
            }
            return;
        default: return;
    }
    g_leadHero.drift_rest_income = saturatingAdd(g_leadHero.drift_rest_income, 1);
    driftSceneChanged.emit();
}

void transaction_DriftWarBuyGrowResult(const Packet_S2C_DriftWarBuyGrowResult& reply) {
    // An answer to no boost books nothing; its outcome is told over the raft that asked, while the player waits there.
    // Once the wait gave up he has gone on, even on that raft, and the gold is booked with no tip over it; a boost is
    // told once that raft has closed, wherever he went, and a refusal no more.
    const bool waitedFor = driftRequests.boosting.isWaiting();
    const std::optional<Asker> asked = driftRequests.boosting.take();
    if (!asked) return;
    const bool told = waitedFor && asked->open<Owner>();
    switch (reply.result) {
        case DriftResult::Done:
            setGold(reply.gold);
            if (told || (!waitedFor && !isStillOpen(*asked))) showTip("drift.label.costjili");
            return;
        case DriftResult::Refused:
            if (!told || !canAfford(driftGrowPrice())) return;
            return showTip(g_leadHero.drift_rest_income == 0 ? "drift.label.cannotjili" : "drift.label.jiliOver");
        default: return;
    }
}

void transaction_DriftWarEndNtf(const Packet_S2C_DriftWarEndNtf& reply) {
    // The gain is the role's whatever is open; the raft acts on it only while its run is on.
    gainXiuwei(reply.xiuwei);
    if (!isDriftRunOn()) return;
    driftRun->end = reply;
    driftRunChanged.emit();
}

void transaction_DriftWarExitNtf(const Packet_S2C_DriftWarExitNtf& reply) {
    // Only a run that is on is left by it: one that ended has been left already by its end panel, which spent the paid
    // run and asked for the lobby, and an exit that answers the lobby's own leaving ends no run. Either, acted on
    // again, would take a second paid run and a second cultivation.
    if (!isDriftRunOn()) return;
    gainXiuwei(reply.xiuwei);
    spendDriftRestIncome();
    driftRun.reset();
    driftTeam.reset();
    driftRunChanged.emit();
}

const Handlers handlers{transaction_DriftWarEntryResult,
                        transaction_DriftWarQueryTeamsInfoResult,
                        transaction_DriftWarCreateTeamResult,
                        transaction_DriftWarJoinTeamResult,
                        transaction_DriftWarJoinTeamNtf,
                        transaction_DriftWarLeaveTeamResult,
                        transaction_DriftWarLeaveTeamNtf,
                        transaction_DriftWarKickOutResult,
                        transaction_DriftWarKickOutNtf,
                        transaction_DriftWarTeamAddNtf,
                        transaction_DriftWarDecNtf,
                        transaction_DriftWarSceneTeamCountNtf,
                        transaction_DriftWarTeamMemberChangeNtf,
                        transaction_DriftWarReadyResult,
                        transaction_DriftWarStartNtf,
                        transaction_DriftWarNpcFlushNtf,
                        transaction_DriftWarNpcMoveNtf,
                        transaction_DriftWarCallAssassinResult,
                        transaction_DriftWarCallAssassinNtf,
                        transaction_DriftWarFightResult,
                        transaction_DriftWarFightNtf,
                        transaction_DriftWarBuyIncomeResult,
                        transaction_DriftWarBuyGrowResult,
                        transaction_DriftWarEndNtf,
                        transaction_DriftWarExitNtf};

}  // namespace
}  // namespace ink
