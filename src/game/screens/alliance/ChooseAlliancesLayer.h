#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

class Scene;

/// Lets a role without an alliance choose one.
struct ChooseAlliancesLayer {
    static void show() { notBuilt("alliances"); }
    static void create(Scene&) { notBuilt("alliances"); }
    /// Asks whether to follow the gang into its alliance.
    static void createFollowOrNot(Scene&) { notBuilt("alliances"); }
    /// Tells the player to wait for the choice of the gang's owner.
    static void createWaitOrNot(Scene&) { notBuilt("alliances"); }
};

}  // namespace ink
