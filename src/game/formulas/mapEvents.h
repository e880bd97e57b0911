#pragma once

#include "game/tables/MapArea.h"

namespace ink {

/// The last course of the drift war that a role may enter; 0 when it is below the first.
int highestOpenDriftCourse(int roleLevel);

/// The prices of the ordinary bridge crossing and of the paid one.
double bridgeMoneyPrice(int roleLevel);
double bridgeGoldPrice(int roleLevel);

/// A good event lowers the evil value.
constexpr bool isGoodBridgeEvent(int eventId) {
    return eventId >= 0 && eventId < 10;
}

/// Nobody can be attacked inside a camp of the mine battle.
bool isInMineCamp(MapSpot spot);

}  // namespace ink
