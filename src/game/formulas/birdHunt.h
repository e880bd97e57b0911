#pragma once

#include "game/tables/xml_huntBirds.h"

namespace ink {

/// The arrow of a hunting level. A level that fits no arrow's range gets the last arrow.
int arrowTypeForHuntLevel(int huntLevel);

/// The most that a player can buy of a good: what the stock and each stone with a price allow.
int mostAffordable(const HuntShopGood& good, int stockLeft, int firstStones, int secondStones);

}  // namespace ink
