/*
 * Sends the requests about the hall's guests and masters and works out the prices of its draws. An
 * invitation raises `hallInvitesUnanswered` and its answer lowers it; a post is written into
 * `Hall_visitor` at once, while a removal leaves the lists alone and asks for the hall anew.
 */
#include "game/formulas/estateHall.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/state/Cooldowns.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EventStore.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {

namespace {

constexpr int DRAW_PRICE_BEFORE_FIVE = 208;
constexpr int DRAW_PRICE_PER_FIVE = 209;
constexpr int DRAW_COOLDOWN_UNIT_PRICE = 347;

}  // namespace

void createVisitorRelation(std::int64_t roleId) {
    ++hallInvitesUnanswered;
    send(Packet_C2S_CreateVisitorRelation{.visitor_id = roleId});
}

bool takeVisitorRelationAnswer() {
    // Keeps the count from falling below 0, which would swallow the answer to a later invitation.
    if (hallInvitesUnanswered <= 0) return false;
    --hallInvitesUnanswered;
    return true;
}

HallRelation* guestOf(std::int64_t roleId) {
    // The pointer leads into `Hall_visitor`, so it must not be kept past the next change of that
    // list.
    const auto found = std::ranges::find(Hall_visitor, roleId, &HallRelation::roleId);
    return found == Hall_visitor.end() ? nullptr : &*found;
}

// Asked for `None`, it finds the first guest without a post.
const HallRelation* guestHolding(GuestPost post) {
    const auto found = std::ranges::find(Hall_visitor, post, &HallRelation::position_type);
    return found == Hall_visitor.end() ? nullptr : &*found;
}

// The request goes out and the signal is emitted even when the local list stays as it was, as for
// an id that is no guest.
void changeGuestPost(std::int64_t roleId, GuestPost post) {
    send(Packet_C2S_ChangeVisitorPosition{.position_type = post, .visitor_id = roleId});
    // A post goes only to a free guest: one who holds another keeps it.
    HallRelation* guest = guestOf(roleId);
    if (guest && (post == GuestPost::None || guest->position_type == GuestPost::None)) guest->position_type = post;
    hallGuestsChanged.emit();
}

void removeGuest(std::int64_t roleId) {
    send(Packet_C2S_RemoveVisitorRelation{.visitor_id = roleId});
    send(Packet_C2S_GetHallInfo{});
}

void leaveMaster(std::int64_t roleId) {
    send(Packet_C2S_RemoveMasterRelation{.master_id = roleId});
    send(Packet_C2S_GetHallInfo{});
}

std::optional<double> paidDrawPrice() {
    if (!HallInfo) return std::nullopt;
    // The record counts the draws already paid for, so after 4 of them the price is that of the
    // fifth.
    const double base = calcVipCostEstateReward(HallInfo->rewardGoldTimes + 1, g_goldconfig.at(DRAW_PRICE_BEFORE_FIVE),
                                                g_goldconfig.at(DRAW_PRICE_PER_FIVE));
    return base * priceFactor(DiscountType::EstateHallDraw);
}

int drawCooldownLeft() {
    return cooldownLeft(CD_ESTATE_HALL);
}

double drawCooldownClearPrice() {
    // Priced at a base of 1 and then scaled, so that the whole units are counted first; the same amount is shown,
    // checked and sent.
    return calcEstateRewardCDTimeToGold(drawCooldownLeft(), 1) * g_goldconfig.at(DRAW_COOLDOWN_UNIT_PRICE);
}

}  // namespace ink
