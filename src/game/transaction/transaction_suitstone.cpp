#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/state/CrystalStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MapCrowd.h"
#include "game/state/RoleStore.h"
#include "game/state/SuitStoneStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

// Each reply answers the oldest request of its kind, and is booked by what that request sent, whether or not a tab of
// the suit stones is open. A refusal changes nothing and shows nothing. What was done is told over the tab that asked
// while the player still waits there for what it waits for; once he gave up waiting, it is told only where that tab
// has closed since, not over the tab he stayed on.

using enum SuitStoneChange::Kind;

constexpr int ADVANCE_REFUND_CRYSTAL = 1;

void setStoneOf(std::int64_t itemId, std::int16_t stoneId) {
    ItemInstance* item = findOwnedItem(itemId);
    if (!item) return;
    item->stone_id = stoneId;
    itemsChanged.emit();
}

void tipTheAsker(const Asker& asker, const char* textKey) {
    if (asker.open<Owner>()) showTip(textKey);
}

/// For a request that the tab waits for behind the busy indicator: the player who gave up waiting over that tab still
/// open has gone on there, and the answer is booked with no tip over it; one who has closed it since is told.
void tipTheWaitingAsker(const Asker& asker, const WaitingAsker& waiting, const char* textKey) {
    const Owner* tab = asker.open<Owner>();
    const bool told = waiting.isWaiting() ? tab && waiting.stillOn(*tab) : !isStillOpen(asker);
    if (told) showTip(textKey);
}

/// Crystals given back, with their gain tips while the player waits for them, or once the tab that asked has closed;
/// one who gave up waiting over that tab still open has gone on there, and they are booked with no tip over it.
void gainCrystals(int kind, int count, const Asker& asker, const WaitingAsker& waiting) {
    if (waiting.isWaiting() || !isStillOpen(asker)) return updateCrystalByID(kind, count);
    bookCrystalByID(kind, count);
}

void transaction_SuitStoneGetAllResult(const Packet_S2C_SuitStoneGetAllResult& reply) {
    // Rows of one id are merged and rows of no stones left out, so that the store holds one entry of at least one
    // stone for each id, as the tabs' edits expect.
    g_stones.stones.clear();
    for (const StoneStack& stack : reply.stones) g_stones.add(stack.stone_id, stack.count);
    suitStonesChanged.emit({.kind = Listed});
}

void transaction_SuitStoneQueryCrystalResult(const Packet_S2C_SuitStoneQueryCrystalResult& reply) {
    g_crystal.clear();
    for (const auto& [kind, count] : reply.crystals) g_crystal[kind] = count;
    suitStonesChanged.emit({.kind = Crystals});
}

void transaction_SuitStoneInlayResult(const Packet_S2C_SuitStoneInlayResult& reply) {
    const auto sent = takeOldest(suitStoneRequests.inlays);
    if (!sent || reply.result != SuitStoneResult::Done) return;
    spendMoney(sent->money);
    g_stones.take(sent->stone);
    setStoneOf(sent->item, sent->stone.wire());
    suitStonesChanged.emit(
        {.kind = Inlaid, .stone = sent->stone, .item = sent->item, .sent = sent->stone, .asker = sent->asker});
    tipTheAsker(sent->asker, "tip.inlay.success");
}

void transaction_SuitStoneRemoveResult(const Packet_S2C_SuitStoneRemoveResult& reply) {
    const auto sent = takeOldest(suitStoneRequests.removals);
    if (!sent || reply.result != SuitStoneResult::Done) return;
    spendMoney(sent->money);
    g_stones.add(sent->stone);
    setStoneOf(sent->item, NO_STONE);
    suitStonesChanged.emit(
        {.kind = Removed, .stone = sent->stone, .item = sent->item, .sent = sent->stone, .asker = sent->asker});
    tipTheAsker(sent->asker, "IT_50");
}

void transaction_SuitStoneUpgradeResult(const Packet_S2C_SuitStoneUpgradeResult& reply) {
    const auto sent = takeOldest(suitStoneRequests.upgrades);
    if (!sent || reply.result != SuitStoneResult::Done) return;
    spendCrystals(sent->crystals);
    spendMoney(sent->money);
    const SuitStoneId raised = sent->stone.nextLevel();
    if (sent->item == 0) {
        g_stones.take(sent->stone);
        g_stones.add(raised);
    } else {
        setStoneOf(sent->item, raised.wire());
    }
    suitStonesChanged.emit(
        {.kind = Upgraded, .stone = raised, .item = sent->item, .sent = sent->stone, .asker = sent->asker});
}

void transaction_SuitStoneResolveResult(const Packet_S2C_SuitStoneResolveResult& reply) {
    const auto sent = takeOldest(suitStoneRequests.resolves);
    if (!sent || reply.result != SuitStoneResult::Done) return;
    gainCrystals(sent->crystals.crystal, sent->crystals.count, sent->asker, sent->waiting);
    g_stones.take(sent->stone);
    suitStonesChanged.emit({.kind = Resolved, .stone = sent->stone, .sent = sent->stone, .asker = sent->asker});
    tipTheWaitingAsker(sent->asker, sent->waiting, "tip.stone.resolveSuccess");
}

void transaction_SuitStoneDegradeResult(const Packet_S2C_SuitStoneDegradeResult& reply) {
    const auto sent = takeOldest(suitStoneRequests.degrades);
    if (!sent || reply.result != SuitStoneResult::Done) return;
    const SuitStoneId lowest = SuitStoneId::fromModel(sent->stone.model);
    g_stones.take(sent->stone);
    g_stones.add(lowest);
    for (const CrystalInfo& given : reply.crystal) gainCrystals(given.id, given.num, sent->asker, sent->waiting);
    suitStonesChanged.emit({.kind = Degraded, .stone = lowest, .sent = sent->stone, .asker = sent->asker});
}

void transaction_SuitStoneAdvanceResult(const Packet_S2C_SuitStoneAdvanceResult& reply) {
    const auto sent = takeOldest(suitStoneRequests.advances);
    if (!sent || reply.result != SuitStoneResult::Done) return;
    const SuitStoneId advanced = SuitStoneId::fromModel(reply.new_stone_id);
    // This reply names the stone given up.
    g_stones.take(reply.stone_id);
    g_stones.add(advanced);
    tipTheWaitingAsker(sent->asker, sent->waiting, "tip.upgradeHero.upgradeSuccess");
    gainCrystals(ADVANCE_REFUND_CRYSTAL, reply.crystal, sent->asker, sent->waiting);
    suitStonesChanged.emit({.kind = Advanced, .stone = advanced, .sent = sent->stone, .asker = sent->asker});
}

/// A role's set effect, on whichever map shows its figure.
void transaction_SuitStoneEffectNtf(const Packet_S2C_SuitStoneEffectNtf& notice) {
    bookFigureSuitEffect(notice.charac_id, notice.suit_effect);
}

const Handlers handlers{
    transaction_SuitStoneGetAllResult,  transaction_SuitStoneQueryCrystalResult, transaction_SuitStoneInlayResult,
    transaction_SuitStoneRemoveResult,  transaction_SuitStoneUpgradeResult,      transaction_SuitStoneResolveResult,
    transaction_SuitStoneDegradeResult, transaction_SuitStoneAdvanceResult,      transaction_SuitStoneEffectNtf};

}  // namespace
}  // namespace ink
