/*
 * Holds the item ids laid into a recipe's slots, suggests what else fits, and sends the odds query
 * and the composite itself. The slots are one vector in which EMPTY marks a free place, and both
 * requests carry a copy of it, so changing the bench later leaves a waiting request as it was.
 * Neither request checks isComplete, so that test is up to the caller.
 */
#include "game/state/Composition.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_equipment.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"

namespace ink {

// The bench keeps a pointer to the recipe, which must outlive it. The slot count is fixed here and
// never changes afterwards.
CompositeBench::CompositeBench(int categoryPosition, const CompositeTarget& target)
    : position(categoryPosition),
      target(&target),
      filled(std::min(target.needItem.size(), MAX_COMPOSITE_ITEM_COUNT), EMPTY) {}

bool CompositeBench::isComplete() const {
    return std::ranges::count(filled, EMPTY) == 0;
}

std::vector<std::int64_t> CompositeBench::candidates() const {
    std::vector<std::int64_t> ids;
    for (int slot = 0; slot < std::ssize(filled); ++slot) {
        for (const ItemInstance& item : allEquipments) {
            if (!item.isInBag() || item.model_id != material(slot).id || item.id == filled[slot]) continue;
            // A stack can fill as many slots as it has pieces: with a count of 3 and two slots
            // holding it, it is still offered, with three it is not. An item that suits two slots
            // is listed twice.
            if (std::ranges::count(filled, item.id) < item.count) ids.push_back(item.id);
        }
    }
    return ids;
}

bool CompositeBench::put(std::int64_t itemId) {
    const ItemInstance* item = findOwnedItem(itemId);
    if (!item) return false;
    if (item->stone_id != NO_STONE) {
        raiseTip("tip.equip.cantCompWithStone");
        return false;
    }

    std::int64_t* place = nullptr;
    for (int slot = 0; slot < std::ssize(filled); ++slot) {
        if (material(slot).id != item->model_id) continue;
        // Settles on the first empty match, else the first match. With slots 5, 0, 0 of one model
        // the place moves from the first to the second and stays there; with 5, 6 it stays on the
        // first, whose item is replaced.
        if (!place || (*place != EMPTY && filled[slot] == EMPTY)) place = &filled[slot];
    }
    if (place) *place = itemId;
    return place != nullptr;
}

void CompositeBench::clear() {
    std::ranges::fill(filled, EMPTY);
}

void CompositeBench::dropMissing() {
    // An empty slot may match as well, but it stays EMPTY either way.
    std::ranges::replace_if(
        filled, [](std::int64_t id) { return !findOwnedItem(id); }, EMPTY);
}

CompositeAsk CompositeBench::ask() const {
    return {position, target->id, filled};
}

void CompositeBench::queryOdds() const {
    constexpr double ASKS_AT_ONCE = 0;
    if (!askedOdds.begin(ask(), ASKS_AT_ONCE)) return;
    send(Packet_C2S_EquipCompositeProb{.npc_id = g_equipComposite->npc.id,
                                       .layer_id = static_cast<std::int16_t>(position),
                                       .item_model_id = target->id,
                                       .item_ids = filled});
}

bool CompositeBench::compose(std::optional<int> highPrice, Asker asker) const {
    // Queued before sending; when the queue refuses, nothing goes out.
    if (!pendingComposite.begin({filled, highPrice.value_or(0), std::move(asker)})) return false;
    send(Packet_C2S_EquipComposite{.npc_id = g_equipComposite->npc.id,
                                   .layer_id = static_cast<std::int16_t>(position),
                                   .item_model_id = target->id,
                                   .isAdvancedComposite = highPrice.has_value(),
                                   .item_ids = filled});
    return true;
}

}  // namespace ink
