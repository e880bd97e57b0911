#pragma once

#include "game/formulas/Attributes.h"
#include "game/tables/xml_meridian.h"

namespace ink {

/// The levels of the opened points of one meridian, by point id.
using MeridianPointLevels = std::map<int, int>;

/// The ids of the meridians that are listed for a hero of this level.
std::vector<int> meridiansForHeroLevel(int heroLevel);

/// Whether a point without prerequisite, or one opened prerequisite, leads to this point.
bool isMeridianPointReachable(const MeridianPointConfig& point, const MeridianPointLevels& levels);

/// The antecedents that leaving a level costs, level 0 being the unopened point; 0 at the top.
int meridianPointCost(const MeridianPointConfig& point, int level);

/// The point's total bonus; 0 while it is unopened.
double meridianPointValue(const MeridianPointConfig& point, int level);

/// The sum over the opened points, and the bonus for passing through once the end point is open.
AttrMap meridianGains(const MeridianConfig& meridian, const MeridianPointLevels& levels);

double meridianResetCost(int heroLevel);

}  // namespace ink
