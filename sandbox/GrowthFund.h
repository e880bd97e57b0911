#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_fund.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The growth funds on offer, and the one that the role has bought. The veteran bought the first two days ago and has
/// today's return to take; a new role has bought nothing while the offer runs.
struct GrowthFund {
    explicit GrowthFund(Role& role);

    /// Nothing bought, as a new role has it.
    void offerAnew();

    /// The offer's end, in seconds of the clock.
    double saleEnds;
    /// The position of the bought fund, or 0.
    int bought = 0;
    std::vector<FundDayInfo> funds;
};

}  // namespace ink::sandbox
