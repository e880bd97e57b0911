/*
 * Opening it passes "alliances" to notBuilt, not a name of its own.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct MineBattleLayer {
    static void show() { notBuilt("alliances"); }
};

}  // namespace ink
