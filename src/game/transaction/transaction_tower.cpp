#include <algorithm>

#include "game/formulas/tower.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/state/Activeness.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/RoleStore.h"
#include "game/state/TowerStore.h"
#include "game/toolkit/Messages.h"

namespace ink {
namespace {

// The floor's replies count only while the tower is visited, and each by the request that it answers.

void transaction_TowerQueryResult(const Packet_S2C_TowerQueryResult& reply) {
    std::map<FloorId, EnemyIndex> fought;
    for (const AttackedFloor& floor : reply.atked_floor) fought[floor.floor_id] = floor.npc_idx;
    // A later answer never takes back the floor that the client has reached.
    if (!g_towerInfo) g_towerInfo = TowerProgress{.floor_id = reply.floor_id};
    g_towerInfo->rest_count = reply.rest_count;
    g_towerInfo->purchased_atk_count = reply.purchased_atk_count;
    g_towerInfo->purchased_reset_count = reply.purchased_reset_count;
    g_towerInfo->atked_floor = std::move(fought);
    towerChanged.emit();
    towerProgressAnswered.emit();
}

void transaction_TowerFloorEnterResult(const Packet_S2C_TowerFloorEnterResult& reply) {
    if (!towerVisit) return;
    const auto floor = towerVisit->entering.take();
    if (!floor || *floor == NO_FLOOR || !g_towerInfo) return;
    if (!reply.floor) return towerFloorRefused.emit();
    towerVisit->towerInfo = *reply.floor;
    g_towerInfo->floor_id = *floor;
    towerFloorEntered.emit();
}

void transaction_TowerFloorStatueQueryResult(const Packet_S2C_TowerFloorStatueQueryResult& reply) {
    if (!towerVisit) return;
    const auto floor = towerVisit->statueQuery.take();
    if (!floor || *floor == NO_FLOOR) return;
    towerVisit->statue = reply.statue;
    towerStatueChanged.emit();
}

void transaction_TowerAtkNpcResult(const Packet_S2C_TowerAtkNpcResult& reply) {
    if (!towerVisit) return;
    const bool waitedFor = towerVisit->attack.isWaiting();
    const auto attack = towerVisit->attack.take();
    if (!attack) return;
    // A fight on a floor left since is the server's to count: the floor shown now neither moves on nor plays it.
    const bool onFloorShown = attack->floor_id == towerVisit->floorShown();
    switch (reply.result) {
        case TowerFightResult::Fought:
            if (reply.progress && g_towerInfo) {
                g_towerInfo->rest_count = reply.progress->rest_count;
                if (onFloorShown) towerVisit->towerInfo->npc_idx = reply.progress->npc_idx;
                towerChanged.emit();
            }
            if (!onFloorShown) return;
            return towerFightReady.emit(reply.report_id, false);
        case TowerFightResult::Replayed:
            if (!onFloorShown) return;
            return towerFightReady.emit(reply.report_id, true);
        // The fights above, which the server has fought, play on the floor shown however late they come; a refusal
        // that comes once the player gave up waiting tips nothing over what he went on to.
        case TowerFightResult::NoAttacksLeft:
            if (waitedFor) showTip("tower.tip.notEnoughAtk");
            return;
        case TowerFightResult::CoolingDown:
            if (waitedFor) showTip("battle.label.fightCDing");
            return;
    }
}

void transaction_TowerRecvBoxResult(const Packet_S2C_TowerRecvBoxResult& reply) {
    if (!towerVisit) return;
    const auto floor = towerVisit->box.take();
    // The box asked for stands on a floor left since: the box and the popup shown now are another floor's.
    if (!floor || floor != towerVisit->floorShown()) return;
    if (reply.result == TowerBoxResult::Claimed) {
        if (towerVisit->towerInfo) towerVisit->towerInfo->is_box_exist = 0;
        towerChanged.emit();
    }
    towerBoxOpened.emit(reply.result);
}

void transaction_TowerFloorLoginNtf(const Packet_S2C_TowerFloorLoginNtf& notice) {
    if (towerVisit) towerVisitorCame.emit(notice);
}

void transaction_TowerFloorLogoutNtf(const Packet_S2C_TowerFloorLogoutNtf& notice) {
    if (towerVisit) towerVisitorLeft.emit(notice);
}

void transaction_TowerFirstPassFloor(const Packet_S2C_TowerFirstPassFloor& reply) {
    const TowerFloor* floor = findTowerFloor(reply.floor_id);
    const Markup name = ChatNameLink(reply.name, reply.if_lvl);
    const int number = toInt(numberOf(reply.floor_id));
    const auto post = [&reply](const Markup& line) {
        chatMsgNTF({.channel_id = ChatChannel::CC_ALL_SERVER,
                    .is_html = true,
                    .sender_type = ChatSender::Nobody,
                    .if_lvl = reply.if_lvl,
                    .innerForceRound = reply.innerForceRound,
                    .message = line.str()});
    };
    if (const TowerEnemy* boss = floor ? towerEnemy(*floor, TOWER_BOSS) : nullptr)
        post(markupText("TOWER_2", name, number, boss->name));
    if (number % 5 == 0) post(markupText("TOWER_3", name, number));
}

// A purchase or a reset answered after the wait gave up is booked all the same, with no tip.
void transaction_TowerBuyAtkResult(const Packet_S2C_TowerBuyAtkResult& reply) {
    if (!towerVisit) return;
    const bool waitedFor = towerVisit->purchase.isWaiting();
    const auto price = towerVisit->purchase.take();
    if (!price) return;
    if (reply.result == TowerBuyResult::NotEnoughGold) {
        if (waitedFor) showTip("common.label.notEnoughGold");
        return;
    }
    if (reply.result != TowerBuyResult::Bought || !g_towerInfo) return;
    spendGold(*price);
    ++g_towerInfo->purchased_atk_count;
    ++g_towerInfo->rest_count;
    towerChanged.emit();
}

void transaction_TowerNpcResetResult(const Packet_S2C_TowerNpcResetResult& reply) {
    if (!towerVisit) return;
    const bool waitedFor = towerVisit->reset.isWaiting();
    const auto reset = towerVisit->reset.take();
    if (!reset) return;
    const auto refuse = [waitedFor](std::string_view key) {
        if (waitedFor) showTip(key);
    };
    switch (reply.result) {
        case TowerResetResult::Reset: break;
        case TowerResetResult::NotEnoughGold: return refuse("common.label.notEnoughGold");
        case TowerResetResult::NothingToReset: return refuse("tower.tip.resetTip2");
        case TowerResetResult::NotFought: return refuse("tower.tip.resetTip1");
        default: return;
    }
    if (!g_towerInfo) return;
    spendGold(reset->price);
    ++g_towerInfo->purchased_reset_count;
    g_towerInfo->atked_floor[reset->floor] = NONE_BEATEN;
    // A floor left since stands again for the next visit: the enemies of the floor shown stay as they are.
    if (towerVisit->floorShown() == reset->floor) {
        towerVisit->towerInfo->npc_idx = NONE_BEATEN;
        towerFloorReset.emit();
    }
    towerChanged.emit();
}

void transaction_TowerFloorQueryStrategy(const Packet_S2C_TowerFloorQueryStrategy& reply) {
    if (!towerVisit) return;
    const bool waitedFor = towerVisit->strategy.isWaiting();
    const auto sent = towerVisit->strategy.take();
    // The strategies of the enemy that waited when they were asked for, while the player still waits for them: once
    // the wait has given up, or he has beaten that enemy or gone to another floor, they open nothing over what he
    // went on to.
    if (!sent || !waitedFor || towerVisit->floorShown() != sent->floor_id ||
        sent->npc_idx != towerVisit->lastBeaten() + 1)
        return;
    towerStrategyArrived.emit(reply);
}

void transaction_TowerHangUpStartResult(const Packet_S2C_TowerHangUpStartResult& reply) {
    const bool waitedFor = towerHangUp.starting.isWaiting();
    auto sweep = towerHangUp.starting.take();
    // A start that the panel's closing stopped starts nothing. One answered after the wait gave up, over the panel
    // still open, runs if it was started, and a refusal tips nothing there.
    if (!sweep || sweep->stopped) return;
    if (reply.result != SweepStartResult::Started) {
        if (waitedFor) showTip(refusalKey("TOWER_ERROR_", static_cast<int>(reply.result)));
    } else {
        // The countdown runs from the sweep as it was ordered, whatever the choices become.
        sweep->timeLeft = Countdown::startingNow(std::int64_t{sweep->attacks} * SECONDS_PER_SWEPT_ATTACK);
        towerHangUp.running = *sweep;
        towerHangUp.lastOrder = sweep->order;
    }
    towerSweepChanged.emit();
}

void transaction_TowerHangUpLoginNtf(const Packet_S2C_TowerHangUpLoginNtf&) {}

void transaction_TowerHangUpAccResult(const Packet_S2C_TowerHangUpAccResult& reply) {
    if (!towerHangUp.acceleration.take()) return;
    if (reply.result == SweepAccelerateResult::Finished) return stopTowerSweep();
    // No summary comes after a refusal, so the next notice is one attack again, unless a later acceleration waits.
    if (towerHangUp.running && !towerHangUp.acceleration.peek()) towerHangUp.running->accelerating = false;
}

/// The enemies beaten on the floor from where it stood, and the floor marked cleared.
int sweepFloor(TowerProgress& progress, FloorId floor) {
    const int beaten = enemyCount(floor) - progress.lastBeaten(floor) - 1;
    progress.markCleared(floor);
    return std::max(beaten, 0);
}

void bookSweptFloors(const Packet_S2C_TowerHangUpAccumulateReward& reply) {
    TowerProgress& progress = *g_towerInfo;
    TowerSweep* sweep = towerHangUp.running ? &*towerHangUp.running : nullptr;
    const FloorId last = reply.cur_floor_id;

    std::int64_t beaten = 0;
    if (sweep && sweep->accelerating) {
        // The rest of the sweep as it was started, not as the panel's choices read now.
        const Packet_C2S_TowerHangUpStart& order = sweep->order;
        if (order.hang_type == SweepKind::FloorRange) {
            for (int floor = toInt(order.start_floor); floor <= toInt(last); ++floor)
                beaten += sweepFloor(progress, FloorId{static_cast<std::int16_t>(floor)});
        } else {
            const int runs = std::max<int>(order.hang_count, 1);
            beaten += sweepFloor(progress, last) + std::int64_t{runs - 1} * enemyCount(last);
        }
    } else {
        beaten += sweepFloor(progress, last);
        if (sweep) sweep->attacksLeft = std::max(sweep->attacksLeft - 1, 0);
    }
    for (std::int64_t i = 0; i < beaten; ++i) Activeness::finishTask(Deed::Tower);

    if (sweep) sweep->accelerating = false;
    // Also for an attack that the server fought as the countdown ran out: its notice may come after the stop.
    const auto shown = towerVisit ? towerVisit->floorShown() : std::nullopt;
    const std::optional<Packet_C2S_TowerHangUpStart>& order = towerHangUp.lastOrder;
    if (order && shown && *shown >= order->start_floor && *shown <= last)
        towerVisit->towerInfo->npc_idx = static_cast<std::int16_t>(enemyCount(last) - 1);
    progress.rest_count = reply.rest_atk_count;
    // Only the panel follows each notice. The floor beneath is drawn anew from the progress that the stop asks for, its
    // counters and its enemies together: redrawn now, it would call a floor cleared while its next enemy still stands.
    towerSweepChanged.emit();
}

void transaction_TowerHangUpAccumulateReward(const Packet_S2C_TowerHangUpAccumulateReward& reply) {
    setGold(reply.total_gold);
    if (g_towerInfo) bookSweptFloors(reply);
    towerHangUp.gained = {.money = reply.money, .exp = reply.exp, .items = reply.item};
    towerSweepRewarded.emit();
}

const Handlers handlers{
    transaction_TowerQueryResult,    transaction_TowerFloorEnterResult,   transaction_TowerFloorStatueQueryResult,
    transaction_TowerAtkNpcResult,   transaction_TowerRecvBoxResult,      transaction_TowerFloorLoginNtf,
    transaction_TowerFloorLogoutNtf, transaction_TowerFirstPassFloor,     transaction_TowerBuyAtkResult,
    transaction_TowerNpcResetResult, transaction_TowerFloorQueryStrategy, transaction_TowerHangUpStartResult,
    transaction_TowerHangUpLoginNtf, transaction_TowerHangUpAccResult,    transaction_TowerHangUpAccumulateReward,
};

}  // namespace
}  // namespace ink
