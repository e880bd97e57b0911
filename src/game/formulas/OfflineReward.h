#pragma once

namespace ink {

struct OfflineGain {
    double exp{};
    double money{};
};

/// What a role earns while it is away, for up to 20 days.
OfflineGain calOfflineRewardExpAndMoney(int days, int roleLevel);

}  // namespace ink
