#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct EveryDayChargeLayer {
    static void show() { notBuilt("recharge"); }
};

}  // namespace ink
