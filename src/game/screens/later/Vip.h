#pragma once

namespace ink {

/// The VIP levels, which lead on to the recharge.
struct VipLayer {
    static void show();
    /// The page of privileges, at this z order.
    static void showVipInfo(int z);
};

}  // namespace ink
