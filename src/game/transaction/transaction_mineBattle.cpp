// The mine battle: the event's state, the scores, the boxes, the players and their fights are booked whatever is open;
// the map follows the gatherings' answers for their result codes.
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/state/MineBattleStore.h"
#include "game/state/SceneStore.h"
#include "game/toolkit/Messages.h"

namespace ink {
namespace {

void transaction_MineBattle_GetBattleInfo(const Packet_S2C_MineBattle_GetBattleInfo& reply) {
    g_mineBattle_store.battleInfo = MineBattleInfo{.sideAScore = reply.sideAScore,
                                                   .sideBScore = reply.sideBScore,
                                                   .battleLeftTime = Countdown::startingNow(reply.battleLeftTime)};
    mineBattleInfoChanged.emit();
}

void transaction_MineBattle_GetMaterialsInfo(const Packet_S2C_MineBattle_GetMaterialsInfo& reply) {
    std::vector<std::int32_t> ids;
    ids.reserve(reply.materials.size());
    for (const MineBattleMaterialInfo& box : reply.materials) {
        g_mineBattle_store.boxes[box.id] = box;
        ids.push_back(box.id);
    }
    mineBoxesArrived.emit(ids);
}

void bookBoxNotice(const MineBattleMaterialInfo& box) {
    auto [entry, added] = g_mineBattle_store.boxes.try_emplace(box.id, box);
    const bool gone = box.leftTime <= 0;
    // A box whose time ran out keeps its entry, with what it held before.
    if (!added && !gone) entry->second = box;
    mineBoxChanged.emit({.id = box.id, .added = added, .gone = gone});
}

// An add for a box on the list changes it as an update does.
void transaction_MineBattle_MaterialAddNtf(const Packet_S2C_MineBattle_MaterialAddNtf& notice) {
    bookBoxNotice(notice.material);
}

void transaction_MineBattle_MaterialUpdateNtf(const Packet_S2C_MineBattle_MaterialUpdateNtf& notice) {
    bookBoxNotice(notice.material);
}

void transaction_MineBattle_StateNtf(const Packet_S2C_MineBattle_StateNtf& notice) {
    bookMineBattleState(notice.state);
}

void transaction_MineBattle_GetPlayersInfo(const Packet_S2C_MineBattle_GetPlayersInfo& reply) {
    std::vector<std::int64_t> ids;
    ids.reserve(reply.players.size());
    for (const MineBattlePlayerInfo& record : reply.players) {
        g_mineBattle_store.players[record.player.charac_id] = record;
        ids.push_back(record.player.charac_id);
    }
    minePlayersListed.emit(ids);
}

void transaction_MineBattle_PlayerNtf(const Packet_S2C_MineBattle_PlayerNtf& notice) {
    g_mineBattle_store.players[notice.info.player.charac_id] = notice.info;
    minePlayerNoticed.emit(notice.info.player.charac_id);
}

void transaction_MineBattle_PlayerLeaveNtf(const Packet_S2C_MineBattle_PlayerLeaveNtf& notice) {
    g_mineBattle_store.players.erase(notice.charac_id);
    minePlayerLeft.emit(notice.charac_id);
}

/// A fought attack tells both sides anew.
void transaction_MineBattle_Atk(const Packet_S2C_MineBattle_Atk& fight) {
    auto& store = g_mineBattle_store;
    store.fight = fight;
    if (fight.result == MineBattleResult::Ok) {
        for (const MineBattlePlayerInfo* side : {&fight.atker, &fight.target})
            if (store.players.contains(side->player.charac_id)) store.players[side->player.charac_id] = *side;
    }
    mineFightBooked.emit();
}

void transaction_MineBattle_MineResult(const Packet_S2C_MineBattle_MineResult& reply) {
    if (reply.result == MineBattleResult::Ok) g_mineBattle_store.minedScore = reply.score;
}

void transaction_MineBattle_Start(const Packet_S2C_MineBattle_Start&) {}
void transaction_MineBattle_Stop(const Packet_S2C_MineBattle_Stop&) {}
// The revived state comes with a player notice, whatever this says.
void transaction_MineBattle_GoldRevive(const Packet_S2C_MineBattle_GoldRevive&) {}

/// The scene service answers the mine battle's enter and leave requests. They go without a busy indicator: an
/// answer is told whenever it comes.
struct SceneServiceFollower {
    SceneServiceFollower() {
        subsceneEntered.connect(
            Owner::forever(), [](const Packet_S2C_Subscene_Enter& reply, const Packet_C2S_Subscene_Enter& sent, bool) {
                // The reply names the scene it answers for: one that names another is not the mine's answer.
                if (sent.scene_id != SCENE_MINE_BATTLE || reply.scene_id != SCENE_MINE_BATTLE) return;
                if (reply.result != SceneResult::RET_SCENE_OK) return showTip("RESULT_MINE_BATTLE_127");
                bookMineBattleEntered();
            });
        sceneLeft.connect(Owner::forever(), [](std::int32_t sceneId) {
            if (sceneId == SCENE_MINE_BATTLE) bookMineBattleLeft();
        });
    }
};
const SceneServiceFollower sceneService;

const Handlers handlers{transaction_MineBattle_GetBattleInfo,
                        transaction_MineBattle_GetPlayersInfo,
                        transaction_MineBattle_GetMaterialsInfo,
                        transaction_MineBattle_Start,
                        transaction_MineBattle_Stop,
                        transaction_MineBattle_Atk,
                        transaction_MineBattle_GoldRevive,
                        transaction_MineBattle_StateNtf,
                        transaction_MineBattle_PlayerNtf,
                        transaction_MineBattle_PlayerLeaveNtf,
                        transaction_MineBattle_MaterialAddNtf,
                        transaction_MineBattle_MaterialUpdateNtf,
                        transaction_MineBattle_MineResult};

}  // namespace
}  // namespace ink
