#pragma once

#include <string>

#include "platform/base/NotBuilt.h"

namespace ink {

struct RouletteLayer {
    static void show();
};

}  // namespace ink
