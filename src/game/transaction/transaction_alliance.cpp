// The alliances: joining and leaving, the daily tasks and material, and the seal event's state.
#include <algorithm>
#include <limits>

#include "game/formulas/MapIds.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/state/Activeness.h"
#include "game/state/AllianceStore.h"
#include "game/state/AvatarInfo.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/MapCrowd.h"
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
    if (!g_alliance.join.take() || reply.result != AlliResult::Ok) return;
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
    if (!g_alliance.follow.take() || reply.result != AlliResult::Ok) return;
    g_leadHero.alliance_id = reply.alliID;
    allianceChosen.emit(reply.alliID);
}

void transaction_AlliExit(const Packet_s2c_AlliExit& reply) {
    const bool waitedFor = g_alliance.exit.isWaiting();
    const std::optional<Asker> asked = g_alliance.exit.take();
    if (reply.result != AlliResult::Ok) return;
    g_leadHero.iGangId = 0;
    g_leadHero.gang_position = 0;
    g_leadHero.alliance_id = 0;
    g_leadHero.gangCityID = 0;
    g_leadHero.gang_flag.clear();
    g_leadHero.golds = reply.gold;
    updateTotalGold();
    // The way back from where the player stands follows only an exit that was asked for, and only while the player
    // still waits for it: one answered once the busy sign gave up is booked, and takes him from nowhere, not even from
    // the window that asked.
    if (asked && waitedFor) allianceLeft.emit(*asked);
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
    const bool waitedFor = g_alliance.taskReward.isWaiting();
    const std::optional<AllianceClaim> claim = g_alliance.taskReward.take();
    if (!claim) return;
    if (reply.ok()) {
        // The reward is taken whether or not the window that asked is still open.
        (claim->task == AllianceTask::Material ? g_allianceTaskInfo.count1 : g_allianceTaskInfo.count2) =
            ALLIANCE_TASK_TAKEN;
        allianceTasksChanged.emit();
        taskBoardsChanged.emit();
    }
    allianceTaskClaimAnswered.emit(*claim, reply.ok(), waitedFor);
}

void transaction_AlliGetMaterialReward(const Packet_s2c_AlliGetMaterialReward& reply) {
    const bool waitedFor = g_alliance.commission.isWaiting();
    const std::optional<Asker> asker = g_alliance.commission.take();
    if (asker && reply.ok()) allianceCommissionTaken.emit(*asker, waitedFor);
}

void transaction_AlliRobNtfAll(const Packet_s2c_AlliRobNtfAll& notice) {
    const AllianceSceneConfig* base = g_leagueConfig->scene.find(notice.alliID);
    if (!base) return;
    raiseTipText(joinWords({base->name, commonText("alliance.tip.noMaterial")}));
}

void transaction_AlliSealStatusQuery(const Packet_s2c_AlliSealStatusQuery& reply) {
    g_alliSeal_state = reply.state;
    if (reply.state == 0) updateBtnAction(BTN_ALLISEAL, false);
    if (reply.state != ALLIANCE_SEAL_RUNNING) return;
    updateBtnAction(BTN_ALLISEAL, true);
    allianceSealStarted.emit();
    // The seal event's lines go out on the channel that every player hears.
    postNotice(ChatChannel::CC_ALL_SERVER, markupText("LEAGUE_SEAL_OPEN"));
    raiseTip("LEAGUE_SEAL_OPEN");
}

void transaction_AlliUpdateQueryLeader(const Packet_s2c_AlliUpdateQueryLeader& reply) {
    g_alliLeaderInfo = reply.leader;
    allianceLeaderChanged.emit();
}

void transaction_AlliSealEnd(const Packet_s2c_AlliSealEnd& notice) {
    send(Packet_c2s_alliSealQueryLeader{});
    const AlliSealEndNotice& outcome = notice.outcome;
    if (outcome.hero_id == 0 || outcome.win_alliance_id == 0 || outcome.win_gang_name.empty()) return;
    // The line fills the alliance, the gang twice, as its wording may name it twice, and the winner.
    postNotice(ChatChannel::CC_ALL_SERVER,
               markupText("LEAGUE_73", numberedText("gang.label.allianceName", outcome.win_alliance_id),
                          outcome.win_gang_name, outcome.win_gang_name, outcome.winner.name));
}

void transaction_AlliSealEndRoleNtf(const Packet_s2c_AlliSealEndRoleNtf& notice) {
    g_alliSeal_state = 0;
    updateBtnAction(BTN_ALLISEAL, false);
    g_alliSealBoard.result = notice;
    allianceSealResult.emit();
}

// The alliance map

bool isShownMap(int alliID) {
    return g_alliMap.sceneID != 0 && alliID == g_alliMap.sceneID;
}

/// A change of count, kept within what an int holds whatever the server sends.
int difference(std::int64_t after, std::int64_t before) {
    return static_cast<int>(
        std::clamp<std::int64_t>(after - before, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void setStoreCount(int count) {
    if (g_alliMap.sceneInfo) g_alliMap.sceneInfo->itemCount = count;
}

/// A fight the player won counts for the enemies task, and each fifth for the day's activeness. A task whose reward
/// is taken stays taken.
void countOwnWin() {
    constexpr int WINS_PER_REPORT = 5;
    int& wins = g_allianceTaskInfo.count2;
    // A task whose reward is taken stays taken: counting on from -1 would make it look open again at 0, and report
    // the activeness task for it.
    if (wins < 0) return;
    if (++wins % WINS_PER_REPORT == 0) Activeness::finishTask(Deed::AllianceTask);
    allianceTasksChanged.emit();
}

void transaction_AlliEnter(const Packet_s2c_AlliEnter& reply) {
    // Only a map that was asked for moves the player.
    const bool asked = g_alliMap.enter.take().has_value();
    if (!asked || reply.result != AlliResult::Ok) return;
    g_alliMap.sceneID = reply.mapID;
    ++g_alliMap.visit;
    g_alliMap.sceneInfo.reset();
    g_alliMap.present.clear();
    g_leadHero.map_id = reply.mapID + ALLIANCE_ID_START;
    allianceMapEntered.emit(reply.mapID);
}

void transaction_AlliInfo(const Packet_s2c_AlliInfo& reply) {
    g_alliMap.sceneInfo = reply;
    allianceSceneChanged.emit();
}

void transaction_AlliMapRolePositions(const Packet_S2C_AlliMapRolePositions& page) {
    for (const AlliMapRolePosition& found : page.pkOtherPlayers) {
        updateLeadHeroFromMap(found.walk.role);
        g_alliMap.present.insert(found.walk.role.charac_id);
    }
    allianceRolesListed.emit(page);
}

void transaction_AlliMapRoleLoginNtf(const Packet_S2C_AlliMapRoleLoginNtf& notice) {
    g_alliMap.present.insert(notice.role.charac_id);
    allianceRoleArrived.emit(notice);
}

void transaction_AlliRobItem(const Packet_s2c_AlliRobItem& reply) {
    // A robbery begins only on the map it was asked on, and only while the player still waits for it: one answered
    // once the busy sign gave up opens no bar and tips nothing over what he went on to; a new tap at the pile asks
    // again.
    const bool waitedFor = g_alliMap.rob.isWaiting();
    const auto asked = g_alliMap.rob.take();
    if (asked && waitedFor && *asked == g_alliMap.visit && reply.ok()) allianceRobStarted.emit();
}

void transaction_AlliRobNtf(const Packet_s2c_AlliRobNtf& notice) {
    setStoreCount(notice.sceneItemCount);
    allianceRobbed.emit(notice);
    allianceSceneChanged.emit();
}

void transaction_AlliSubmit(const Packet_s2c_AlliSubmit& reply) {
    // A hand-in answered once the busy sign gave up is booked all the same, without its tip.
    const bool waitedFor = g_alliMap.handIn.isWaiting();
    const auto asked = g_alliMap.handIn.take();
    if (!asked || reply.result != AlliResult::Ok || !reply.handedIn) return;
    const AlliSubmitted& handedIn = *reply.handedIn;
    // Once the player has left the base, its store is no longer shown: the gain is counted from what it held when
    // the hand-in was asked for, and the map he is on keeps its own count.
    const bool onThatBase = asked->visit == g_alliMap.visit;
    const int amount = difference(handedIn.sceneItemCount, onThatBase ? allianceStoreCount() : asked->storeCount);
    if (onThatBase) setStoreCount(handedIn.sceneItemCount);
    g_allianceTaskInfo.curItemCount = handedIn.sceneItemCount;
    int& material = g_allianceTaskInfo.count1;
    if (material >= 0) material = difference(std::int64_t(material) + amount, 0);
    bookAllianceHandInPoints(handedIn.addScore);
    if (onThatBase) {
        allianceHandedIn.emit(handedIn, amount, waitedFor);
        allianceSceneChanged.emit();
    }
    allianceTasksChanged.emit();
}

void transaction_AlliSubmitNtf(const Packet_s2c_AlliSubmitNtf& notice) {
    if (notice.characID == g_leadHero.roleid || !g_alliMap.present.contains(notice.characID)) return;
    const int amount = difference(notice.sceneItemCount, allianceStoreCount());
    setStoreCount(notice.sceneItemCount);
    if (isShownMap(g_leadHero.alliance_id)) g_allianceTaskInfo.curItemCount = notice.sceneItemCount;
    allianceOtherHandedIn.emit(notice, amount);
    allianceSceneChanged.emit();
}

void transaction_AlliRefreshNtf(const Packet_s2c_AlliRefreshNtf& notice) {
    if (!isShownMap(notice.alliID)) return;
    if (const AllianceSceneConfig* map = g_leagueConfig->scene.find(notice.alliID)) setStoreCount(map->materials_value);
    allianceSceneChanged.emit();
}

void transaction_AlliSceneItemCountNtf(const Packet_s2c_AlliSceneItemCountNtf& notice) {
    if (!isShownMap(notice.alliID)) return;
    setStoreCount(notice.itemCount);
    allianceSceneChanged.emit();
}

// A win of the player's counts whether or not the map still shows the guard or the figures: the server has counted it
// for the task already, as it does a win told after the player has left the map.
void transaction_AlliPkNpcNtf(const Packet_s2c_AlliPkNpcNtf& notice) {
    if (notice.roleID == g_leadHero.roleid && notice.pkResult == AlliFightOutcome::Won) countOwnWin();
    allianceGuardFought.emit(notice);
}

void transaction_AlliNpcRefreshNtf(const Packet_s2c_AlliNpcRefreshNtf& notice) {
    if (g_alliMap.sceneInfo) {
        std::vector<AlliGuardState>& guards = g_alliMap.sceneInfo->guards;
        constexpr std::int8_t FULL_LIFE = 100;
        if (std::ranges::find(guards, notice.guardID, &AlliGuardState::id) == guards.end())
            guards.push_back({.id = notice.guardID, .life = FULL_LIFE});
    }
    allianceGuardRefreshed.emit(notice.guardID);
}

/// The winner is the one with more life left; on equal lives the defender.
std::int64_t fightWinner(const AlliPkPlayerNotice& fight) {
    return fight.atkLife > fight.defLife ? fight.atkRoleID : fight.defRoleID;
}

// The player's win counts as one against a guard does. The store count is the fight's map's: a fight between figures
// this map does not show, told after the player has left its map, leaves the store of the map he is on alone.
void transaction_AllPkPlayerNtf(const Packet_s2c_AllPkPlayerNtf& notice) {
    const AlliPkPlayerNotice& fight = notice.fight;
    if (fightWinner(fight) == g_leadHero.roleid) countOwnWin();
    const auto isShown = [](std::int64_t roleID) {
        return roleID == g_leadHero.roleid || g_alliMap.present.contains(roleID);
    };
    if (isShown(fight.atkRoleID) && isShown(fight.defRoleID)) setStoreCount(fight.sceneItemCount);
    alliancePlayersFought.emit(notice.fight);
    allianceSceneChanged.emit();
}

// The seal event's board

void transaction_AlliUpdateSealInfo(const Packet_s2c_AlliUpdateSealInfo& progress) {
    if (progress.charac_id == g_leadHero.roleid) {
        g_alliSealBoard.ownProgress = progress;
        if (progress.cur_role_rank != 0) g_alliSealBoard.ownRank = progress.cur_role_rank;
        g_alliSealBoard.ownScore = progress.cur_role_score;
    }
    allianceSealProgress.emit(progress);
    allianceSealBoardChanged.emit();
}

void transaction_AlliSealSelfGangRankUpdate(const Packet_s2c_AlliSealSelfGangRankUpdate& update) {
    if (update.rank != 0) {
        g_alliSealBoard.gangRank = update.rank;
        g_alliSealBoard.gangScore = update.score;
    }
    allianceSealBoardChanged.emit();
}

void transaction_AlliSealGangRankUpdate(const Packet_s2c_AlliSealGangRankUpdate& update) {
    g_alliSealBoard.gangs = update.gang_rank_info;
    std::ranges::stable_sort(g_alliSealBoard.gangs, {}, &AlliSealGangRank::rank);
    allianceSealBoardChanged.emit();
}

void transaction_AlliSealRoleRankUpdate(const Packet_s2c_AlliSealRoleRankUpdate& update) {
    g_alliSealBoard.roles = update.role_rank_info;
    std::ranges::stable_sort(g_alliSealBoard.roles, {}, &AlliSealRoleRank::rank);
    allianceSealRolesRanked.emit();
    allianceSealBoardChanged.emit();
}

/// A role's new score, told to everyone on the map: it is the player's own only when it names the player.
void transaction_AlliSealRoleBroadcast(const Packet_s2c_AlliSealRoleBroadcast& update) {
    if (update.player.name != g_leadHero.rolename) return;
    g_alliSealBoard.ownScore = update.score;
    allianceSealBoardChanged.emit();
}

void transaction_AlliSealLeftTimeBroadcast(const Packet_s2c_AlliSealLeftTimeBroadcast& update) {
    if (g_alliSealBoard.timeLeft && g_alliSealBoard.timeLeft->isRunning()) return;
    g_alliSealBoard.timeLeft = Countdown::startingNow(update.left_time);
    allianceSealBoardChanged.emit();
}

// The server still sends these; they are read whole and left. The fights' own replies say nothing that their notices
// do not.
void transaction_AlliJoinNtf(const Packet_s2c_AlliJoinNtf&) {}
void transaction_AlliSealResistCountUpdate(const Packet_s2c_AlliSealResistCountUpdate&) {}
void transaction_AlliSealGangSealBroadcast(const Packet_s2c_AlliSealGangSealBroadcast&) {}
void transaction_AlliRobEndItem(const Packet_s2c_AlliRobEndItem&) {}
void transaction_AlliPkNpc(const Packet_s2c_AlliPkNpc&) {}
void transaction_AlliPkPlayer(const Packet_s2c_AlliPkPlayer&) {}
void transaction_AllPkPlayerTarget(const Packet_s2c_AllPkPlayerTarget&) {}

// A role that leaves the map leaves it for the alliance's notices too.
const bool forgetsWhoLeft = [] {
    mapFigureLeft.connect(Owner::forever(), [](std::int64_t roleId) { g_alliMap.present.erase(roleId); });
    return true;
}();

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
    transaction_AlliGetMaterialReward,
    transaction_AlliEnter,
    transaction_AlliInfo,
    transaction_AlliRobItem,
    transaction_AlliRobEndItem,
    transaction_AlliPkNpc,
    transaction_AlliPkNpcNtf,
    transaction_AlliPkPlayer,
    transaction_AllPkPlayerTarget,
    transaction_AllPkPlayerNtf,
    transaction_AlliRobNtf,
    transaction_AlliSubmit,
    transaction_AlliMapRoleLoginNtf,
    transaction_AlliMapRolePositions,
    transaction_AlliSubmitNtf,
    transaction_AlliNpcRefreshNtf,
    transaction_AlliRefreshNtf,
    transaction_AlliSceneItemCountNtf,
    transaction_AlliUpdateSealInfo,
    transaction_AlliSealGangRankUpdate,
    transaction_AlliSealRoleRankUpdate,
    transaction_AlliSealSelfGangRankUpdate,
    transaction_AlliSealRoleBroadcast,
    transaction_AlliSealLeftTimeBroadcast,
};

}  // namespace
}  // namespace ink
