#pragma once

#include "game/tables/xml_huntBirds.h"

namespace ink {

/// The arrow of a hunting level. A level that fits no arrow's range gets the last arrow.
int arrowTypeForHuntLevel(int huntLevel);

/// The most that the count of a good may show: what the stock allows, and the stones as far as both allow more than
/// one.
int mostAffordable(const HuntShopGood& good, int stockLeft, int firstStones, int secondStones);

}  // namespace ink
