#pragma once

#include <optional>

#include <fmt/format.h>

#include "game/protocol/ItemResults.h"
#include "game/state/ItemUseRules.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {

/// A use as it was sent, once its answer has come, and whether the player hears of that answer: while he waits for it,
/// and once the window that used the item has closed, as any answer after its window is told; but once the busy
/// indicator gave up waiting over that window still open, he has gone on there, and the answer is booked with no tip
/// over it. A use that the busy indicator does not hold is told whenever its answer comes.
struct AnsweredUse : ItemUse {
    /// The answer came while the player still waited for it.
    bool waitedFor{};
    bool told{};
};

/// Ends the wait for a kind of item, and gives what was sent, once; nothing for an answer that no use waits for.
inline std::optional<AnsweredUse> answerUse(ItemType kind) {
    const bool waitedFor = bagRequests.waitsForUse(kind);
    std::optional<ItemUse> use = bagRequests.takeUse(kind);
    if (!use) return std::nullopt;
    const bool told = waitedFor || !isStillOpen(use->asker) || !busySeconds(kind);
    return AnsweredUse{std::move(*use), waitedFor, told};
}

/// Ends the wait for a kind of item. Gives what was sent only if the server has carried it out.
inline std::optional<AnsweredUse> takeUse(ItemType kind, bool succeeded) {
    std::optional<AnsweredUse> use = answerUse(kind);
    return succeeded ? use : std::nullopt;
}

inline std::optional<AnsweredUse> takeUse(ItemType kind, ItemResult result) {
    return takeUse(kind, result == ItemResult::RESULT_OK);
}

inline void useUp(const ItemUse& use) {
    updateItemCount(use.itemId, use.count);
}

}  // namespace ink
