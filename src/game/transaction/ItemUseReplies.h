#pragma once

#include <optional>

#include <fmt/format.h>

#include "game/protocol/ItemResults.h"
#include "game/state/ItemUseRules.h"
#include "game/toolkit/Messages.h"
#include "platform/base/Numbers.h"

namespace ink {

/// Ends the wait for a kind of item. Gives what was sent only if the server has carried it out.
inline std::optional<ItemUse> takeUse(ItemType kind, bool succeeded) {
    const std::optional<ItemUse> use = bagRequests.takeUse(kind);
    return succeeded ? use : std::nullopt;
}

inline std::optional<ItemUse> takeUse(ItemType kind, ItemResult result) {
    return takeUse(kind, result == ItemResult::RESULT_OK);
}

inline void useUp(const ItemUse& use) {
    updateItemCount(use.itemId, use.count);
}

}  // namespace ink
