#pragma once

#include <map>
#include <vector>

#include "game/protocol/protocol_s2c_status_events.h"
#include "game/tables/ResourceReward.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The units of the rebate event's offers that the role has bought, by model. The veteran has bought two of the
/// special offer and the whole stock of one listed offer.
struct RebateSales {
    explicit RebateSales(Role& role);

    std::map<int, int> sold;
};

/// The role's gifts of the god-weapon suppress event, five for each weapon, with ids 1 to 5. The veteran has claimed
/// some and has one to claim for each weapon.
struct WeaponSuppression {
    explicit WeaponSuppression(Role& role);

    bool hasClaimable() const;

    std::vector<WeaponSuppressState> weapons;
};

/// What a gift of a weapon gives.
ResourceReward suppressGift(int weaponId, int giftId);

class Session;

/// The server takes one of the table's events away: it leaves the list, and the role is told at once.
void takeEventAway(Session& session, int eventId);

}  // namespace ink::sandbox
