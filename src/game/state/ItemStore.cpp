/*
 * Finds and changes the player's owned items in the shared `allEquipments` list. Every change of a
 * count ends in `changeCount`, which drops a stack that falls to nothing and then emits
 * `itemsChanged`; a new item is appended and announced by the same signal. Lookups give pointers
 * into the list, so what a pointer leads to must be read before a change that may erase or add an
 * item.
 */
#include "game/state/ItemStore.h"

#include <algorithm>

#include "game/state/ItemTips.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

ItemInstance* findPermanentStack(int modelId) {
    const auto found = std::ranges::find_if(
        allEquipments, [modelId](const ItemInstance& item) { return item.model_id == modelId && item.isPermanent(); });
    return found == allEquipments.end() ? nullptr : &*found;
}

// Null means that the lookup found nothing, and then no signal goes out. `item` must point into
// `allEquipments`, since its index comes from pointer arithmetic. A stack of 5 changed by -7 comes
// to -2 and is erased; the signal follows the erasure, so listeners see the final list.
void changeCount(ItemInstance* item, std::int64_t change) {
    if (!item) return;
    item->count = saturatingAdd(item->count, change);
    // A stack that more was taken from than it held is gone too: a count below nothing would show, and be used, as
    // a stack of its own.
    if (item->count <= 0) allEquipments.erase(allEquipments.begin() + (item - allEquipments.data()));
    itemsChanged.emit();
}

}  // namespace

ItemInstance* findOwnedItem(std::int64_t id) {
    const auto found = std::ranges::find(allEquipments, id, &ItemInstance::id);
    return found == allEquipments.end() ? nullptr : &*found;
}

int getItemModelId(std::int64_t id) {
    const ItemInstance* item = findOwnedItem(id);
    return item ? item->model_id : 0;
}

int getCurrentItemCount(int modelId) {
    const ItemInstance* stack = findPermanentStack(modelId);
    return stack ? stack->count : 0;
}

std::optional<std::int64_t> getCurrentItemId(int modelId) {
    const ItemInstance* stack = findPermanentStack(modelId);
    return stack ? std::optional(stack->id) : std::nullopt;
}

void appendNewItem(const NewItemEntry& entry) {
    allEquipments.push_back({.id = entry.new_item_id,
                             .model_id = entry.new_model_id,
                             .count = entry.new_count,
                             .expire_time = entry.expiredDays,
                             .lvl = entry.lvl,
                             .qnt_type = entry.quality,
                             .attach_attr = entry.attach_attr,
                             .timeStamp = Clock::seconds()});
    itemsChanged.emit();
}

void setCurrentItemCount(std::int64_t id, int change) {
    const auto found = std::ranges::find_if(
        allEquipments, [id](const ItemInstance& item) { return item.id == id && item.isPermanent(); });
    if (found != allEquipments.end()) changeCount(&*found, change);
}

void setCurrentItemCountByModelId(int modelId, int change) {
    changeCount(findPermanentStack(modelId), change);
}

void updateItemCountAfterSell(std::int64_t id, int sold) {
    // Widened before the minus sign, as the negative of the lowest int does not fit an int.
    changeCount(findOwnedItem(id), -std::int64_t{sold});
}

namespace {

void changeCountByID(std::int64_t id, int change, bool tells) {
    ItemInstance* item = findOwnedItem(id);
    if (!item) return;
    // Adding 0 would leave the stack as it was, so it is emptied first, and `changeCount` then
    // erases it.
    if (change == 0) item->count = 0;
    // Copied now: after an erasure the pointer leads to another item or to the end of the list.
    const int modelId = item->model_id;
    const std::size_t before = allEquipments.size();
    changeCount(item, change);
    // Only a stack that is still there has gained.
    if (tells && change > 0 && allEquipments.size() == before) showAddItemRewardTip(modelId, change);
}

}  // namespace

void updateItemCountByID(std::int64_t id, int change) {
    changeCountByID(id, change, true);
}

void bookItemCountByID(std::int64_t id, int change) {
    changeCountByID(id, change, false);
}

}  // namespace ink
