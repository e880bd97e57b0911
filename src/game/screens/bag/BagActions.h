#pragma once

#include <optional>

#include "game/state/Asker.h"
#include "game/state/BagLists.h"
#include "platform/base/Owner.h"

namespace ink {

/// What the player asks of the server from the bag. Each refuses with a tip, asks where it has to, and sends.
/// A question ends with `screen`.

void addCapacity(const Owner& screen);
void sellItem(Owner& screen, const BagCell& cell);
/// Claims from the temporary package, for the bag `asker`.
void drawItem(std::int64_t itemId, Asker asker = {});

/// Without a slot, a decoration fills a free one, or else replaces the second.
void changeGeneralEq(int heroId, std::int64_t itemId, std::optional<int> slot = {});
void takeoffGeneralEq(std::int64_t itemId);
void swapHeroItems(int heroId, int otherHeroId);

}  // namespace ink
