#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_event_offers.h"
#include "game/state/EventOffers.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

/// The oldest claim of this event that has had no answer.
std::optional<EventClaim> claimOfEvent(int eventId) {
    return g_eventClaim.takeFirst([eventId](const EventClaim& claim) { return claim.eventId == eventId; });
}

void tellRebateRefusal(RebateResult result) {
    switch (static_cast<int>(result)) {
        case 1:
        case 2:
        case 4:
        case 5: return showTip("SEARCH_REWARD_RESULT_1");
        case 3: return showTip("SEARCH_REWARD_RESULT_3");
        default: return showTip("LOGIN_5");
    }
}

void transaction_Rebate_Get_Gift(const Packet_s2c_Rebate_Get_Gift& reply) {
    const bool waitedFor = g_eventClaim.isWaiting();
    const std::optional<EventClaim> claim = claimOfEvent(DISCOUNT_CONSUMPTION);
    if (!claim) return;
    // The gold comes whatever the result, also after the window has closed.
    g_leadHero.golds = reply.gold;
    updateTotalGold();
    const bool bought = reply.result == RebateResult::Bought;
    if (bought) {
        bookRebateSale(reply.model_id, reply.selled_num);
    } else if (waitedFor || !isStillOpen(claim->asker)) {
        // A refusal that comes once the wait gave up tips nothing over the window that bought, where the player has
        // gone on, perhaps on this page; once that window has closed, it is told wherever he is.
        tellRebateRefusal(reply.result);
    }
    // A purchase changes no glow of the window and no highlight of the events button.
    paidEventsChanged.emit(
        {.change = EventsChange::Claimed, .eventId = claim->eventId, .key = claim->key, .succeeded = bought});
}

void transaction_GodWeaponSuppress_Get_Gift(const Packet_s2c_GodWeaponSuppress_Get_Gift& reply) {
    const std::optional<EventClaim> claim = claimOfEvent(GODWEAPONSUPPRESS_ID);
    if (!claim) return;
    const bool claimed = reply.result == SuppressClaimResult::Claimed;
    if (claimed) {
        bookSuppressClaim(reply.weapon_id, reply.gifts);
        judgeClaimablesAfterClaim();
    }
    paidEventsChanged.emit({.change = EventsChange::Claimed,
                            .eventId = claim->eventId,
                            .key = claimed ? reply.weapon_id : claim->key,
                            .succeeded = claimed});
}

const Handlers handlers{transaction_Rebate_Get_Gift, transaction_GodWeaponSuppress_Get_Gift};

}  // namespace
}  // namespace ink
