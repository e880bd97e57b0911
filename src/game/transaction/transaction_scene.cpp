#include "game/formulas/sects.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/state/Activeness.h"
#include "game/state/Notices.h"
#include "game/state/OfflineActivities.h"
#include "game/state/RoleStore.h"
#include "game/state/SceneStore.h"
#include "game/state/SectStore.h"

namespace ink {
namespace {

// The scene service's replies are booked by the request that waits for them, whatever screen is open; a screen of
// the scene follows its store's signals. A reply that nothing asked for changes nothing.

bool succeeded(SceneResult result) {
    return result == SceneResult::RET_SCENE_OK;
}

void transaction_Scene_Enter(const Packet_S2C_Scene_Enter&) {}

void transaction_Subscene_Enter(const Packet_S2C_Subscene_Enter& reply) {
    const bool waitedFor = sceneRequests.enter.isWaiting();
    const auto sent = sceneRequests.enter.take();
    if (!sent) return;
    // One that comes once the player gave up waiting opens no floor: the choice he has made on the trials screen
    // since stays as he made it.
    if (sent->scene_id == SCENE_SECT_TRIALS && succeeded(reply.result) && waitedFor) {
        // The role now stands on the floor that was asked for, of the sect and at the difficulty asked for.
        g_sectSelection.currentSelectedIndex = sent->subscene_id;
        g_sectSelection.currentDiffculty = sent->difficulty;
        g_sectSelection.currentFloorId = sent->floor_id;
    }
    subsceneEntered.emit(reply, *sent, waitedFor);
}

void transaction_Scene_Leave(const Packet_S2C_Scene_Leave& reply) {
    const auto sent = sceneRequests.leave.take();
    // Left is the scene that the reply names, when it is the one asked for.
    if (sent && succeeded(reply.result) && reply.scene_id == sent->scene_id) sceneLeft.emit(reply.scene_id);
}

void transaction_Scene_Reset(const Packet_S2C_Scene_Reset& reply) {
    const bool waitedFor = sceneRequests.reset.isWaiting();
    const auto sent = sceneRequests.reset.take();
    if (!sent || sent->scene_id != SCENE_SECT_TRIALS || !succeeded(reply.result)) return;
    SectProgress::reset(sent->subscene_id, sent->difficulty);
    sectsProgressChanged.emit();
    // Only the trials screen asks for it, and tells of it while the player waits there. Once he gave up waiting the
    // reset is booked with no tip over what he went on to, on that screen or elsewhere.
    if (waitedFor) raiseTip("sects.label.resetSucc");
}

void transaction_Scene_PK_Npc(const Packet_S2C_Scene_PK_Npc& reply) {
    const auto sent = sceneRequests.fight.take();
    if (!sent || sent->scene_id != SCENE_SECT_TRIALS) return;
    // A fight fought moves the run on: the progress is asked for whether or not its floor is still shown, so that a
    // floor left before the answer came is entered again where the server has it.
    if (succeeded(reply.result)) send(Packet_C2S_Sects_Query{});
    sectFightAnswered.emit(reply, sent->npc_idx);
}

void transaction_Scene_Get_PassReward(const Packet_S2C_Scene_Get_PassReward& reply) {
    const bool waitedFor = sceneRequests.passReward.isWaiting();
    const auto sent = sceneRequests.passReward.take();
    if (sent && sent->scene_id == SCENE_SECT_TRIALS && succeeded(reply.result)) sectPassRewardTaken.emit(waitedFor);
}

void transaction_Scene_Hangup_Start(const Packet_S2C_Scene_Hangup_Start& reply) {
    const auto sent = sceneRequests.hangUpStart.take();
    if (!sent || sent->first.scene_id != SCENE_SECT_TRIALS) return;
    sectHangUpStarted.emit(reply.result, sent->second);
}

void transaction_Scene_Hangup_Stop(const Packet_S2C_Scene_Hangup_Stop&) {}

void transaction_Scene_Hangup_Acc(const Packet_S2C_Scene_Hangup_Acc& reply) {
    const bool waitedFor = sceneRequests.hangUpAcc.isWaiting();
    const auto sent = sceneRequests.hangUpAcc.take();
    if (sent && sent->first.scene_id == SCENE_SECT_TRIALS) {
        sectHangUpFinished.emit(reply.result, sent->second, waitedFor);
    }
}

void transaction_Scene_Hangup_DataNtf(const Packet_S2C_Scene_Hangup_DataNtf& notice) {
    // Each sweep counts for the day's activeness once for every guardian of the sect whose id is the notice's scene
    // id, at the difficulty the hang-up works with; the server caps the task at what a day may count.
    const SectConfig* sect = g_sectsConfig->list.find(notice.scene_id);
    const int npcCount = sect ? sectNpcCount(*sect, g_sectCurrentHard) : 0;
    for (std::size_t sweep = 0; sweep < notice.data.size(); ++sweep) {
        for (int npc = 0; npc < npcCount; ++npc) Activeness::finishTask(Deed::SectTrial);
    }
    if (notice.scene_id == SCENE_SECT_TRIALS) sectHangUpSwept.emit(notice.data);
}

void transaction_Scene_Dec_Resource(const Packet_S2C_Scene_Dec_Resource& notice) {
    bookSceneCost(notice);
}

void transaction_Scene_Offline_Hangup(const Packet_S2C_Scene_Offline_Hangup&) {}

void transaction_Scene_Offline_Hangup_Info(const Packet_S2C_Scene_Offline_Hangup_Info& notice) {
    if (notice.scene_id != SCENE_SECT_TRIALS) return;
    g_sectCurrentHard = notice.difficulty;
    g_isOfflineSect = notice;
}

// The figures of other players take their looks from the map's own records; of this record only the own role's
// combat power is kept, which the status bar shows and which the server alone sums after every change.
void transaction_Scene_BroadcastPlayerInfo(const Packet_S2C_Scene_BroadcastPlayerInfo& notice) {
    const BroadcastPlayerInfo& player = notice.player;
    if (player.charac_id != g_leadHero.roleid || !player.potential) return;
    g_leadHero.potential = *player.potential;
    updatePotential();
}

const Handlers handlers{transaction_Scene_Enter,
                        transaction_Subscene_Enter,
                        transaction_Scene_Leave,
                        transaction_Scene_Reset,
                        transaction_Scene_PK_Npc,
                        transaction_Scene_Get_PassReward,
                        transaction_Scene_Hangup_Start,
                        transaction_Scene_Hangup_Stop,
                        transaction_Scene_Hangup_Acc,
                        transaction_Scene_Hangup_DataNtf,
                        transaction_Scene_Dec_Resource,
                        transaction_Scene_Offline_Hangup,
                        transaction_Scene_Offline_Hangup_Info,
                        transaction_Scene_BroadcastPlayerInfo};

// Nothing sends the entry of a whole scene; it stands in the list of messages so that its layout is checked with the
// others.
[[maybe_unused]] const MessageKind& bareEntry = kindOf<Packet_C2S_Scene_Enter>();

}  // namespace
}  // namespace ink
