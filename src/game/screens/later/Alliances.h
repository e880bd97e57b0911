#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

class Scene;

/// Lets a role without an alliance choose one.
struct ChooseAlliancesLayer {
    static void show();
    static void create(Scene& scene);
    /// Asks whether to follow the gang into its alliance.
    static void createFollowOrNot(Scene& scene);
    /// Tells the player to wait for the choice of the gang's owner.
    static void createWaitOrNot(Scene& scene);
};

struct MineBattleLayer {
    static void show() { notBuilt("alliances"); }
};

/// The window of the alliance's tasks.
struct AllianceTaskLayer {
    enum class Tab { Material = 1, Tasks = 2 };
    static void show(Tab) { notBuilt("alliances"); }
};

/// The scene of an alliance map.
struct AllianceLayer {
    static void show(int allianceMap);
    static void readForSeal() { notBuilt("alliances"); }
    /// Asks to enter an alliance's base from another of its maps, or from 0 for elsewhere.
    static void loadAlliance(int from, int allianceMap);
};

}  // namespace ink
