/*
 * Works out what is left of rebate offers and how far a weapon's gifts have come, and books
 * purchases and claims into the same records under g_eventsWindow.states. These records are
 * optional: until they arrive, an offer counts as wholly unsold, a weapon lookup gives null and
 * bookings do nothing.
 */
#include "game/state/EventOffers.h"

#include <algorithm>

#include "game/state/PaidEventStore.h"
#include "game/tables/xml_discount.h"

namespace ink {
namespace {

constexpr int CLAIMABLE = 1, CLAIMED = 2;

}  // namespace

int rebateRemaining(const DiscountGood& offer) {
    const auto& sales = g_eventsWindow.states.rebateSellNumPack;
    if (!sales) return offer.sellNum;
    const auto sold = std::ranges::find(sales->infos, offer.item, &RebateSold::model_id);
    // The server's count may be anything: the difference is taken wide and held to an int.
    return sold == sales->infos.end() ? offer.sellNum
                                      : static_cast<int>(std::clamp<std::int64_t>(
                                            std::int64_t{offer.sellNum} - sold->selled, INT32_MIN, INT32_MAX));
}

void bookRebateSale(int modelId, int sold) {
    auto& sales = g_eventsWindow.states.rebateSellNumPack;
    if (!sales) return;
    const auto entry = std::ranges::find(sales->infos, modelId, &RebateSold::model_id);
    // A model without an entry gets one, so that rebateRemaining counts the sale from now on.
    if (entry == sales->infos.end()) {
        sales->infos.push_back({modelId, sold});
    } else {
        // The count replaces the old one and is not added to it: with a limit of 10, booking 3 and
        // then 4 leaves 6.
        entry->selled = sold;
    }
}

double SuppressTally::barShare() const {
    // Keeps a weapon without gifts from dividing by zero.
    if (total <= 0) return 0;
    return std::min(1.0, static_cast<double>(reached) / total);
}

SuppressTally tallyOf(const WeaponSuppressState& weapon) {
    SuppressTally tally{.total = static_cast<int>(weapon.gifts.size())};
    for (const GiftState& gift : weapon.gifts) {
        if (gift.gift_state == CLAIMABLE) ++tally.claimable;
        if (gift.gift_state == CLAIMED) ++tally.claimed;
        // Claimable and claimed gifts count as reached too. States 0, 1, 2, 2 give 1 claimable, 2
        // claimed and 3 reached of 4, a bar share of 0.75.
        if (gift.gift_state != 0) ++tally.reached;
    }
    return tally;
}

int giftStateOf(const WeaponSuppressState& weapon, int giftId) {
    const auto gift = std::ranges::find(weapon.gifts, giftId, &GiftState::id);
    return gift == weapon.gifts.end() ? 0 : gift->gift_state;
}

WeaponSuppressState* suppressStateOf(int weaponId) {
    auto& states = g_eventsWindow.states.godWeaponSuppressPeack;
    if (!states) return nullptr;
    const auto weapon = std::ranges::find(states->infos, weaponId, &WeaponSuppressState::weapon_id);
    // Points into the stored record, so that bookSuppressClaim can change it in place; do not keep
    // it once that record is replaced.
    return weapon == states->infos.end() ? nullptr : &*weapon;
}

void bookSuppressClaim(int weaponId, const std::vector<std::int32_t>& gifts) {
    WeaponSuppressState* weapon = suppressStateOf(weaponId);
    if (!weapon) return;
    for (const std::int32_t id : gifts) {
        const auto gift = std::ranges::find(weapon->gifts, id, &GiftState::id);
        // An id that the weapon lacks is skipped, which leaves the tally's total as it was.
        if (gift != weapon->gifts.end()) gift->gift_state = CLAIMED;
    }
}

}  // namespace ink
