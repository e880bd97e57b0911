// The alliances: joining and leaving, the daily tasks and material, and the seal event's state.
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/state/AllianceStore.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/Notices.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/TaskBoards.h"
#include "game/state/TimedEvents.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_league.h"

namespace ink {
namespace {

void transaction_AlliJoin(const Packet_s2c_AlliJoin& reply) {
    if (reply.result != AlliResult::Ok) return;
    g_leadHero.alliance_id = reply.alliID;
    if (reply.gold != 0) {
        g_leadHero.golds += reply.gold;
        updateTotalGold();
    }
    send(Packet_c2s_AlliGetMaterial{});
    send(Packet_c2s_AlliGetTasks{});
    allianceChosen.emit(reply.alliID);
}

void transaction_AlliJoinFollow(const Packet_s2c_AlliJoinFollow& reply) {
    if (reply.result != AlliResult::Ok) return;
    g_leadHero.alliance_id = reply.alliID;
    allianceChosen.emit(reply.alliID);
}

void transaction_AlliExit(const Packet_s2c_AlliExit& reply) {
    const bool asked = g_alliance.exit.take().has_value();
    if (reply.result != AlliResult::Ok) return;
    g_leadHero.iGangId = 0;
    g_leadHero.gang_position = 0;
    g_leadHero.alliance_id = 0;
    g_leadHero.gangCityID = 0;
    g_leadHero.gang_flag.clear();
    g_leadHero.golds = reply.gold;
    updateTotalGold();
    // The way back from where the player stands follows only an exit that was asked for.
    if (asked) allianceLeft.emit();
}

void transaction_AlliGetTasks(const Packet_s2c_AlliGetTasks& reply) {
    bookAllianceTasks(reply);
    allianceTasksChanged.emit();
    taskBoardsChanged.emit();
}

void transaction_AlliGetMaterial(const Packet_s2c_AlliGetMaterial& reply) {
    // Booked whatever the result: the window shows only a successful one.
    g_allianceTaskInfo.curItemCount = reply.curItemCount;
    g_allianceTaskInfo.leftCount = reply.leftRobCount;
    g_alliance.material = reply;
    allianceMaterialChanged.emit();
    taskBoardsChanged.emit();
}

void transaction_AlliGetReward(const Packet_s2c_AlliGetReward& reply) {
    const auto task = g_alliance.taskReward.take();
    if (!task || !reply.ok()) return;
    // The reward is taken whether or not the window that asked is still open.
    (*task == AllianceTask::Material ? g_allianceTaskInfo.count1 : g_allianceTaskInfo.count2) = ALLIANCE_TASK_TAKEN;
    allianceTasksChanged.emit();
    taskBoardsChanged.emit();
}

void transaction_AlliRobNtfAll(const Packet_s2c_AlliRobNtfAll& notice) {
    const AllianceSceneConfig* base = g_leagueConfig->scene.find(notice.alliID);
    if (!base) return;
    raiseTipText(base->name + commonText("alliance.tip.noMaterial"));
}

void transaction_AlliSealStatusQuery(const Packet_s2c_AlliSealStatusQuery& reply) {
    g_alliSeal_state = reply.state;
    if (reply.state == 0) updateBtnAction(BTN_ALLISEAL, false);
    if (reply.state != ALLIANCE_SEAL_RUNNING) return;
    updateBtnAction(BTN_ALLISEAL, true);
    postNotice(ChatChannel::System, markupText("LEAGUE_SEAL_OPEN"));
    raiseTip("LEAGUE_SEAL_OPEN");
}

void transaction_AlliUpdateQueryLeader(const Packet_s2c_AlliUpdateQueryLeader& reply) {
    g_alliLeaderInfo = reply.leader;
}

void transaction_AlliSealEnd(const Packet_s2c_AlliSealEnd& notice) {
    send(Packet_c2s_alliSealQueryLeader{});
    const AlliSealEndNotice& outcome = notice.outcome;
    if (outcome.hero_id == 0 || outcome.win_alliance_id == 0 || outcome.win_gang_name.empty()) return;
    postNotice(ChatChannel::System,
               markupText("LEAGUE_73", numberedText("gang.label.allianceName", outcome.win_alliance_id),
                          outcome.win_gang_name, outcome.winner.name));
}

void transaction_AlliSealEndRoleNtf(const Packet_s2c_AlliSealEndRoleNtf&) {
    g_alliSeal_state = 0;
    updateBtnAction(BTN_ALLISEAL, false);
}

// The server still sends these three; they are read whole and left.
void transaction_AlliJoinNtf(const Packet_s2c_AlliJoinNtf&) {}
void transaction_AlliSealResistCountUpdate(const Packet_s2c_AlliSealResistCountUpdate&) {}
void transaction_AlliSealGangSealBroadcast(const Packet_s2c_AlliSealGangSealBroadcast&) {}

/// The screen that asked follows these while it is open (the task window, the alliance map); they change no store.
template <typename Reply>
void transaction_ForTheOpenScreen(const Reply&) {}

const Handlers handlers{
    transaction_AlliJoin,
    transaction_AlliJoinFollow,
    transaction_AlliExit,
    transaction_AlliGetTasks,
    transaction_AlliGetMaterial,
    transaction_AlliGetReward,
    transaction_AlliRobNtfAll,
    transaction_AlliSealStatusQuery,
    transaction_AlliUpdateQueryLeader,
    transaction_AlliSealEnd,
    transaction_AlliSealEndRoleNtf,
    transaction_AlliJoinNtf,
    transaction_AlliSealResistCountUpdate,
    transaction_AlliSealGangSealBroadcast,
    transaction_ForTheOpenScreen<Packet_s2c_AlliGetMaterialReward>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliEnter>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliInfo>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliRobItem>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliRobEndItem>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliPkNpc>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliPkNpcNtf>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliPkPlayer>,
    transaction_ForTheOpenScreen<Packet_s2c_AllPkPlayerTarget>,
    transaction_ForTheOpenScreen<Packet_s2c_AllPkPlayerNtf>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliRobNtf>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliSubmit>,
    transaction_ForTheOpenScreen<Packet_S2C_AlliMapRoleLoginNtf>,
    transaction_ForTheOpenScreen<Packet_S2C_AlliMapRolePositions>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliSubmitNtf>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliNpcRefreshNtf>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliRefreshNtf>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliSceneItemCountNtf>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliUpdateSealInfo>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliSealGangRankUpdate>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliSealRoleRankUpdate>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliSealSelfGangRankUpdate>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliSealRoleBroadcast>,
    transaction_ForTheOpenScreen<Packet_s2c_AlliSealLeftTimeBroadcast>,
};

}  // namespace
}  // namespace ink
