#pragma once

#include "game/protocol/protocol_s2c_start.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The discount event as the role meets it: the veteran's began an hour before his first login and runs for two days,
/// with bait, the wing's gold activity and the hall's paid draws for less; the new role has none. Its shares keep each
/// of those prices a whole number of gold, as the replies carry them.
struct DiscountDays {
    explicit DiscountDays(Role& role);

    DiscountEvent event;
};

/// The share of its usual gold price that a purchase of that kind costs the role now: 1 outside the event.
double discountFactorOf(Role& role, DiscountType type);

}  // namespace ink::sandbox
