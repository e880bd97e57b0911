#pragma once

#include "sandbox/Session.h"

namespace ink::sandbox {

/// Between entering the tower and leaving it the floor, not the city, answers who is on the map.
bool isInTower(Session& session);

/// The highest floor that the role has passed, counted from 0; -1 before the first.
int floorsPassed(Session& session);

}  // namespace ink::sandbox
