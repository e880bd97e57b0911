#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_status_events.h"

/// The rules of the rebate event's offers and the god-weapon suppress event's gifts, over the state records that the
/// events window keeps.
namespace ink {

struct DiscountGood;

/// The units of an offer left to sell: its limit less those sold, by the first sold entry of its model. It may be 0 or
/// below.
int rebateRemaining(const DiscountGood& offer);
/// Books a purchase's new sold count, once the sold counts have come.
void bookRebateSale(int modelId, int sold);

/// The gifts of one god weapon by their states.
struct SuppressTally {
    int claimable{}, claimed{}, reached{}, total{};

    /// The share of the bar: the gifts reached of all, at most 1; an empty bar for a weapon without gifts.
    double barShare() const;
};
SuppressTally tallyOf(const WeaponSuppressState& weapon);
/// The state of the first gift with that id; 0, not reached, when there is none.
int giftStateOf(const WeaponSuppressState& weapon, int giftId);
/// The first state record of a weapon, or null.
WeaponSuppressState* suppressStateOf(int weaponId);
/// Marks the gifts granted as claimed.
void bookSuppressClaim(int weaponId, const std::vector<std::int32_t>& gifts);

}  // namespace ink
