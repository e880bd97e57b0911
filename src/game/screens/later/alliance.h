#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

class Scene;

struct AllianceLayer {
    static void show(int /*allianceMap*/) { notBuilt("alliance"); }
};

struct ChooseAlliancesLayer {
    static void create(Scene&) { notBuilt("alliance"); }
    /// Asks whether to follow the gang into its alliance.
    static void createFollowOrNot(Scene&) { notBuilt("alliance"); }
    /// Tells the player to wait for the choice of the gang's owner.
    static void createWaitOrNot(Scene&) { notBuilt("alliance"); }
};

}  // namespace ink
