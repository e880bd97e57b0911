#pragma once

#include <string>

#include "platform/base/NotBuilt.h"

namespace ink {

struct openServerRewardLayer {
    static void show() { notBuilt("shops"); }
};

struct RouletteLayer {
    static void show();
};

}  // namespace ink
