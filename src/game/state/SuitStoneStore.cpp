/*
 * Answers what loose stones and crystals the role holds, what changes to a stone cost or give, and
 * sends the requests for those changes. A request function first puts a record into its queue in
 * `suitStoneRequests` and only then sends the packet, so the record is there before a reply can
 * come. Sending leaves `g_stones` and `g_crystal` untouched. Costs and gains are read from the
 * table at that moment and travel in the record, so that the reply can be matched with what was
 * asked.
 */
#include "game/state/SuitStoneStore.h"

#include <algorithm>

#include "game/formulas/suitStones.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_suitstone.h"
#include "game/state/CrystalStore.h"
#include "game/state/ItemStore.h"

namespace ink {

int SuitStoneStore::held(SuitStoneId stone) const {
    return heldStones(stones, stone);
}

void SuitStoneStore::take(SuitStoneId stone) {
    takeStone(stones, stone);
}

void SuitStoneStore::add(SuitStoneId stone, int count) {
    addStones(stones, stone, count);
}

void SuitStoneStore::sortHighestFirst() {
    std::ranges::sort(stones, std::ranges::greater{}, [](const StoneStack& stack) { return stack.stone_id.packed(); });
}

int heldCrystals(int kind) {
    const auto found = g_crystal.find(kind);
    return found == g_crystal.end() ? 0 : found->second;
}

void spendCrystals(const CrystalAmount& spent) {
    const auto found = g_crystal.find(spent.crystal);
    // A kind without an entry has nothing to take from, and no entry with a negative count is made
    // for it.
    if (found == g_crystal.end()) return;
    // A copy that holds fewer than the server has taken shows none left, never a count below none.
    found->second -= std::min(found->second, spent.count);
    // With 5 held and 8 spent, 5 are taken, the count reaches 0 and the entry goes; `heldCrystals`
    // then answers 0 for the missing kind.
    if (found->second <= 0) g_crystal.erase(found);
}

double inlayMoney(SuitStoneId stone) {
    const SuitStoneConfig* model = findStoneModel(stone);
    return model ? model->inlayCost.money : 0;
}

double removalMoney(SuitStoneId stone) {
    const SuitStoneConfig* model = findStoneModel(stone);
    return model ? model->removeCost.money : 0;
}

std::optional<StoneUpgradeCost> upgradeCost(SuitStoneId stone) {
    // The top level is ruled out before the lookup, so whatever its row holds is not offered as a
    // cost.
    const SuitStoneLevel* level = stone.isTopLevel() ? nullptr : findStoneLevel(stone);
    return level ? std::optional{level->upgrade} : std::nullopt;
}

std::optional<CrystalAmount> resolveGain(SuitStoneId stone) {
    const SuitStoneLevel* level = findStoneLevel(stone);
    return level ? std::optional{level->resolve} : std::nullopt;
}

void inlaySuitStone(SuitStoneId stone, std::int64_t itemId, Asker asker) {
    keepForReply(suitStoneRequests.inlays, StoneInlay{stone, itemId, inlayMoney(stone), asker});
    send(Packet_C2S_SuitStoneInlay{stone, itemId});
}

void removeSuitStone(std::int64_t itemId, Asker asker) {
    const ItemInstance* item = findOwnedItem(itemId);
    // This return must come before the record is kept: a record without a request would take the
    // reply meant for the next removal.
    if (!item || item->stone_id == NO_STONE) return;
    const SuitStoneId stone = SuitStoneId::unpacked(item->stone_id);
    keepForReply(suitStoneRequests.removals, StoneRemoval{itemId, stone, removalMoney(stone), asker});
    send(Packet_C2S_SuitStoneRemove{itemId});
}

void upgradeSuitStone(SuitStoneId stone, std::int64_t itemId, Asker asker) {
    // Without a known cost the request still goes, recorded with an empty cost.
    const StoneUpgradeCost cost = upgradeCost(stone).value_or(StoneUpgradeCost{});
    keepForReply(suitStoneRequests.upgrades,
                 StoneUpgrade{stone, itemId, {cost.crystal, cost.count}, cost.money, asker});
    send(Packet_C2S_SuitStoneUpgrade{stone, itemId});
}

void resolveSuitStone(SuitStoneId stone, Asker asker, WaitingAsker waiting) {
    // A stone that the table lacks is recorded with an empty gain, and the request goes all the
    // same.
    keepForReply(suitStoneRequests.resolves,
                 StoneResolve{stone, resolveGain(stone).value_or(CrystalAmount{}), asker, waiting});
    send(Packet_C2S_SuitStoneResolve{stone});
}

void degradeSuitStone(SuitStoneId stone, Asker asker, WaitingAsker waiting) {
    keepForReply(suitStoneRequests.degrades, StoneChangeSent{stone, asker, waiting});
    send(Packet_C2S_SuitStoneDegrade{stone});
}

void advanceSuitStone(SuitStoneId stone, Asker asker, WaitingAsker waiting) {
    keepForReply(suitStoneRequests.advances, StoneChangeSent{stone, asker, waiting});
    send(Packet_C2S_SuitStoneAdvance{stone});
}

}  // namespace ink
