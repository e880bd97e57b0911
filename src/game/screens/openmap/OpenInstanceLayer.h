#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct OpenInstanceLayer {
    static void loadOpenInstance(int /*floor*/) { notBuilt("open maps"); }
};

}  // namespace ink
