#pragma once

#include <optional>

#include "platform/base/NotBuilt.h"

namespace ink {

struct TowerLayer {
    static void loadTower() { notBuilt("tower"); }
};

struct BossLayer {
    /// Announces the player and asks for the ladder behind the busy indicator; the reply opens it.
    static void enter() { notBuilt("tower"); }
};

struct TowerListLayer {
    static void gotoFloor(std::optional<int> /*floorId*/) { notBuilt("tower"); }
};

}  // namespace ink
