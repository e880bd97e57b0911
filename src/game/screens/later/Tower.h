/*
 * Entering the tower and going to a floor both end in notBuilt; the floor id is optional and
 * unread.
 */
#pragma once

#include <optional>

#include "platform/base/NotBuilt.h"

namespace ink {

struct TowerLayer {
    static void loadTower() { notBuilt("tower"); }
};

struct TowerListLayer {
    static void gotoFloor(std::optional<int> /*floorId*/) { notBuilt("tower"); }
};

}  // namespace ink
