#pragma once

#include "game/protocol/ItemRecords.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Everything that the player owns, worn or not, in the order of arrival. A lookup takes the first match.
inline auto& allEquipments = roleStore<std::vector<ItemInstance>>();
/// The operations here emit it, and so does whoever edits an item in place.
inline Signal<> itemsChanged;

/// Null when there is no such item. The pointer lasts until an item is added or removed.
ItemInstance* findOwnedItem(std::int64_t id);
/// 0 when there is no such item.
int getItemModelId(std::int64_t id);

// These two look at the first permanent stack of the model only.
int getCurrentItemCount(int modelId);
std::optional<std::int64_t> getCurrentItemId(int modelId);

void appendNewItem(const NewItemEntry& entry);

// Each of these changes one stack, and removes it when nothing is left.

/// Permanent stacks only.
void setCurrentItemCount(std::int64_t id, int change);
void setCurrentItemCountByModelId(int modelId, int change);
void updateItemCountAfterSell(std::int64_t id, int sold);
/// A change that the server reports: a gain gets a tip, and 0 removes the whole stack.
void updateItemCountByID(std::int64_t id, int change);
/// The same with no tip: for an answer that comes once the player gave up waiting for it.
void bookItemCountByID(std::int64_t id, int change);

}  // namespace ink
