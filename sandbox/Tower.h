#pragma once

#include "sandbox/Session.h"

namespace ink::sandbox {

/// Between entering the tower and leaving it the floor, not the city, answers who is on the map.
bool isInTower(Session& session);

/// The highest floor that the role has passed, counted from 0; -1 before the first.
int floorsPassed(Session& session);

/// Adds the attacks of stones used from the bag; false, and nothing added, while the attacks held are at their cap.
bool addTowerAttacks(Session& session, int count);

}  // namespace ink::sandbox
