#pragma once

#include <optional>

#include "game/state/BagLists.h"
#include "platform/base/Owner.h"

namespace ink {

/// Uses the item of a bag cell, with this hero selected. `slot` is the decoration slot that it was dropped on.
/// A question ends with `screen`, and the answer is told as one to `screen`.
void useItemWithID(Owner& screen, const BagCell& cell, int heroId, std::optional<int> slot = {});

}  // namespace ink
