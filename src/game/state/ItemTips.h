#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Owner.h"

namespace ink {

/// Tips the item's name, with the count when it is above 1.
void showAddItemRewardTip(int modelId, int count = 1);

/// Silences that tip while `screen` lives, for a screen that shows its own results.
void muteItemRewardTips(const Owner& screen);
/// Silences it for the items that `quiet` names, for a request whose own answer tells of the item it brings.
void muteItemRewardTipsWhile(std::function<bool(int modelId)> quiet);

/// The count, held to what one bag cell takes.
int checkPickupItemCount(int modelId, int count);

/// Whether to offer a newcomer the use of an item that has just arrived.
bool showGetItemTip(std::int64_t id);

}  // namespace ink
