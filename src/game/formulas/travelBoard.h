#pragma once

#include "game/tables/xml_travel.h"

namespace ink {

/// The gold for action points, and for attacking a boss, after the purchases already made.
double travelActionPointPrice(int purchasesMade);
double travelBossAttackPrice(int attacksBought);

/// The antecedents that each interval of meditating on a grid gives.
int meditationReward(const TravelGrid& grid);

}  // namespace ink
