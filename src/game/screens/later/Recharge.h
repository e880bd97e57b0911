#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct IAPLayer {
    static void showPackageList() { notBuilt("recharge"); }
    static void showAmountEntry() { notBuilt("recharge"); }
};

struct FirstRechargeLayer {
    static void show() { notBuilt("recharge"); }
};

struct RechargeLayer {
    /// The scratch-card form.
    static void show() { notBuilt("recharge"); }
};

}  // namespace ink
