#pragma once

#include "game/formulas/cityWalk.h"

namespace ink {

/// A sect floor's path rule, in map units. A destination on a blocked cell moves to the nearer walkable cell found
/// along its row or its column towards the figure, else to the first along the line towards it; with none, the figure
/// stays where it is. A destination outside the grid is not moved, but no search finds a cell outside it.
MapPoint sectAdjustPoint(const WalkGrid& grid, MapPoint destination, MapPoint figure);

}  // namespace ink
