#pragma once

namespace ink {

/// The VIP levels, which lead on to the recharge.
struct VipLayer {
    static void show();
};

}  // namespace ink
