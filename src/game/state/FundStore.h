#pragma once

#include <optional>

#include "game/state/Store.h"
#include "platform/base/List.h"

namespace ink {

struct FundPlan {
    int fund_id{};
    int current_day_id{}, day_count{};
};

struct FundInfos {
    /// The position of the bought fund, or 0.
    int buy_fund_id{};
    List<FundPlan> fund;
};

inline auto& g_fund = roleStore<std::optional<FundInfos>>();

enum class FundRewardStatus { Unknown = 0, Taken = 1, Waiting = 2 };

inline auto& g_fund_reward_status = roleStore<FundRewardStatus>();

/// The next reply with the fund's information opens its screen.
inline auto& g_bShowFund = roleStore<bool>();

}  // namespace ink
