#pragma once

#include "sandbox/Session.h"

namespace ink::sandbox {

/// Between entering the tower and leaving it the floor, not the city, answers who is on the map.
bool isInTower(Session& session);

}  // namespace ink::sandbox
