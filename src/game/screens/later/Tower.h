#pragma once

#include <optional>

#include "platform/base/NotBuilt.h"

namespace ink {

struct TowerListLayer {
    static void gotoFloor(std::optional<int> /*floorId*/) { notBuilt("tower"); }
};

}  // namespace ink
