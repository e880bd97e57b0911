#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct EveryDayChargeLayer {
    static void show() { notBuilt("recharge"); }
};

/// The events that the server configures.
struct WonderfulActivityLayer {
    static void show() { notBuilt("paid events"); }
};

}  // namespace ink
