/*
 * Sells discounted offers for gold, hands out the weapon suppression gifts, and sets up the state
 * behind both. buy() counts the sales of each offer in RebateSales, and claim() moves gifts in
 * WeaponSuppression from claimable to claimed. Roles that are not veterans start with nothing sold
 * and no gift reached.
 */
#include "sandbox/EventOffers.h"

#include <algorithm>

#include "game/protocol/protocol_s2c_event_offers.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_discount.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int SPECIAL_OFFER = 403553, SOLD_OUT_OFFER = 400241;
// The ids also divide the veteran's figures in the constructor below, so none may be zero.
constexpr std::array<int, 2> WEAPONS{1, 2};
constexpr int GIFTS = 5;
constexpr int CLAIMABLE = 1, CLAIMED = 2;

enum Refusal : std::int8_t { TooLittleGold = 1, SoldOut = 2, NoSuchOffer = 3 };

void buy(Session& session, const Packet_c2s_Rebate_Get_Gift& request) {
    RoleRecord& record = session.state<RoleRecord>();
    // A reference into the map, so the increment below is stored; an offer not sold yet starts at
    // 0.
    int& sold = session.state<RebateSales>().sold[request.model_id];
    Packet_s2c_Rebate_Get_Gift reply{.model_id = request.model_id, .selled_num = sold};
    const DiscountGood* offer = data_Utils_xmlUtils_getDiscountById2(request.model_id);
    if (!offer) offer = data_Utils_xmlUtils_getDiscountById1(request.model_id);
    // Gold is taken by the last test, so only a known offer with stock left can cost the role
    // something.
    if (!offer || request.count != 1) {
        reply.result = static_cast<RebateResult>(NoSuchOffer);
    } else if (sold >= offer->sellNum) {
        reply.result = static_cast<RebateResult>(SoldOut);
    } else if (!record.payGold(offer->gold)) {
        reply.result = static_cast<RebateResult>(TooLittleGold);
    } else {
        reply.selled_num = ++sold;
        giveItem(session, request.model_id);
    }
    reply.gold = floorToInt(record.golds);
    session.send(reply);
}

void claim(Session& session, const Packet_c2s_GodWeaponSuppress_Get_Gift& request) {
    auto& weapons = session.state<WeaponSuppression>().weapons;
    const auto weapon = std::ranges::find(weapons, request.weapon_id, &WeaponSuppressState::weapon_id);
    Packet_s2c_GodWeaponSuppress_Get_Gift reply{.weapon_id = request.weapon_id};
    if (weapon != weapons.end()) {
        for (GiftState& gift : weapon->gifts) {
            if (gift.gift_state != CLAIMABLE) continue;
            // Marked before the grant. A repeated request then finds nothing claimable and gets
            // result 1, as an unknown weapon does.
            gift.gift_state = CLAIMED;
            reply.gifts.push_back(gift.id);
            grantAndReport(session, suppressGift(request.weapon_id, gift.id));
        }
    }
    if (reply.gifts.empty()) reply.result = static_cast<SuppressClaimResult>(1);
    session.send(reply);
}

const Feature eventOffers([](Sandbox& sandbox) {
    sandbox.on(buy);
    sandbox.on(claim);
});

}  // namespace

RebateSales::RebateSales(Role& role) {
    if (!role.isVeteran()) return;
    sold = {{SPECIAL_OFFER, 2}, {SOLD_OUT_OFFER, 50}};
}

WeaponSuppression::WeaponSuppression(Role& role) {
    const bool veteran = role.isVeteran();
    for (const int weapon : WEAPONS) {
        WeaponSuppressState& state =
            weapons.emplace_back(WeaponSuppressState{.weapon_id = weapon, .suppress_count = veteran ? 36 / weapon : 0});
        // The veteran has reached four gifts of the first weapon and two of the second; the last reached waits.
        const int reached = veteran ? 4 / weapon : 0;
        // Gifts below reached are claimed, the one at it is claimable, later ones stay 0. The
        // veteran's weapon 1 has reached 4: gifts 1 to 3 are claimed, 4 is claimable, 5 is at 0.
        // With reached at 0 no gift matches, as they count from 1.
        for (int gift = 1; gift <= GIFTS; ++gift) {
            state.gifts.push_back({gift, gift < reached ? CLAIMED : gift == reached ? CLAIMABLE : 0});
        }
    }
}

bool WeaponSuppression::hasClaimable() const {
    return std::ranges::any_of(weapons, [](const WeaponSuppressState& weapon) {
        return std::ranges::any_of(weapon.gifts, [](const GiftState& gift) { return gift.gift_state == CLAIMABLE; });
    });
}

// The money grows with the gift's number: gift 3 gives 30000.
ResourceReward suppressGift(int weaponId, int giftId) {
    return {.money = 10000.0 * giftId, .item = {{400241, weaponId, giftId}}};
}

}  // namespace ink::sandbox
