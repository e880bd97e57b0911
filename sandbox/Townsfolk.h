#pragma once

#include <vector>

#include "game/protocol/MapRoleInfo.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The scripted players who stroll in every city. Reach them with `sandbox.state<Townsfolk>()`.
struct Townsfolk {
    /// Five players, each with other looks.
    static std::vector<MapRoleInfo> cast();

    /// Empty in a test that does not ask for them: their figures and their traffic would cost every journey.
    std::vector<MapRoleInfo> players;
};

/// The played role as a map's messages describe it.
MapRoleInfo mapRoleOf(Role& role);

}  // namespace ink::sandbox
