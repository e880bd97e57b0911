#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct SectsHangUpLayer {
    static void offineLineHangup() { notBuilt("sects"); }
};

}  // namespace ink
