#pragma once

#include <optional>
#include <string>

#include "game/state/BagStore.h"

namespace ink {

/// The pieces that one exchange takes.
inline constexpr int PIECES_PER_EXCHANGE = 3;
/// The plain prop that leads to the inner force.
inline constexpr int INNER_FORCE_ITEM = 400241;

bool givesExperience(const ItemConfig& model);

/// How long the busy indicator holds the screen while a use of that kind waits; nothing for the kinds that it does not
/// hold, whose answers are told whenever they come, since no wait gives up on them.
std::optional<double> busySeconds(ItemType kind);

/// The tip that says why the item cannot be used now, with this hero selected. Nothing when it can.
std::optional<std::string> refusalOf(const ItemUse& use);

/// The most pieces that are of any use now; nothing when there is no limit.
std::optional<int> useLimitOf(const ItemUse& use);

/// Lowers a permanent stack.
void updateItemCount(std::int64_t id, int used);

}  // namespace ink
