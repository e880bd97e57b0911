#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_dig.h"
#include "game/state/Activeness.h"
#include "game/state/DiggingStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

// The money, gold and identify items that a digging reply spends are booked here, whether or not the digging screen
// is open, and by the request that the store keeps. An identification grows the crystal from where the last answer
// left it: a second one, sent after the first one's time-out, was sent for the crystal as it stood before both.

using Kind = DiggingChange::Kind;

void refused() {
    diggingChanged.emit({.kind = Kind::Refused});
}

void transaction_DigQueryResult(const Packet_S2C_DigQueryResult& reply) {
    if (!diggingState.query.take()) return;
    diggingState.obtainCount = reply.iObtainCount;
    diggingState.crystal.reset();
    if (reply.cResult == DigResult::Ok) {
        diggingState.crystal = DugCrystal{.itemId = reply.iItemId, .level = reply.iCurLvl, .value = reply.iCurValue};
    }
    diggingChanged.emit({.kind = Kind::Queried});
}

void transaction_DigGenerateResult(const Packet_S2C_DigGenerateResult& reply) {
    const auto asker = diggingState.generate.take();
    if (!asker) return;
    if (reply.cResult != DigResult::Ok) return refused();
    diggingState.crystal = DugCrystal{.itemId = reply.iItemId, .level = reply.iCurLvl, .value = reply.iCurValue};
    setMoney(reply.fMoney);
    Activeness::finishTask(Deed::Mining);
    diggingChanged.emit({.kind = Kind::Generated, .asker = *asker});
}

void transaction_DigReceiveResult(const Packet_S2C_DigReceiveResult& reply) {
    const auto sent = diggingState.pickup.take();
    if (!sent) return;
    if (reply.cResult != DigResult::Ok) return refused();
    diggingState.crystal.reset();
    diggingState.obtainCount = diggingState.obtainCount.value_or(0) + 1;
    diggingChanged.emit({.kind = Kind::PickedUp, .before = sent->crystal, .asker = sent->asker});
}

void transaction_DigNormalGrowResult(const Packet_S2C_DigNormalGrowResult& reply) {
    const auto sent = diggingState.goldGrowth.take();
    if (!sent) return;
    if (reply.cResult != DigResult::Ok) return refused();
    const DugCrystal before = diggingState.crystal.value_or(sent->crystal);
    diggingState.crystal = DugCrystal{.itemId = reply.iItemId, .level = reply.iCurLvl, .value = reply.iCurValue};
    setGold(reply.fGold);
    diggingChanged.emit({.kind = Kind::GoldIdentified, .before = before, .asker = sent->asker});
}

void transaction_DigItemGrowResult(const Packet_S2C_DigItemGrowResult& reply) {
    const auto sent = diggingState.itemGrowth.take();
    if (!sent) return;
    if (reply.cResult != DigResult::Ok) return refused();
    const DugCrystal before = diggingState.crystal.value_or(sent->crystal);
    diggingState.crystal = DugCrystal{.itemId = reply.iItemId, .level = reply.iCurLvl, .value = reply.iCurValue};
    // The server names the stack it spent.
    setCurrentItemCount(reply.iUseItemId, -1);
    diggingChanged.emit(
        {.kind = Kind::ItemIdentified, .before = before, .identifyType = sent->identifyType, .asker = sent->asker});
}

const Handlers handlers{transaction_DigQueryResult, transaction_DigGenerateResult, transaction_DigReceiveResult,
                        transaction_DigNormalGrowResult, transaction_DigItemGrowResult};

}  // namespace
}  // namespace ink
