#include <string>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/protocol/protocol_s2c_activity.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RedDots.h"
#include "game/state/StatusEventContent.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

void transaction_ActivityInfos(const Packet_s2c_ActivityInfos& chunk) {
    if (!g_activityListReading.take(chunk.header, chunk.info)) return;
    if (std::optional<ActivityList> list = g_activityListReading.finish()) {
        g_kAllActivities = std::move(*list);
    } else {
        // A text that is no JSON object tells nothing of the events: the list that the last one gave stays.
        logWarning("event list: the text is not a JSON object; the list stays as it was");
    }
    paidEventsChanged.emit({.change = EventsChange::List});
    // Only the window's own list goes on to the status list: no other screen asks for the list, and a status list
    // that no window waits for would be dropped on arrival.
    if (!g_eventsWindow.listQuery.take()) return;
    g_eventsWindow.statusQuery.take();
    if (g_eventsWindow.statusQuery.begin(0, EVENTS_PATIENCE)) send(Packet_c2s_All_Check_Status{});
}

void transaction_AllCheckStatus(const Packet_s2c_All_Check_Status& reply) {
    if (!g_eventsWindow.statusQuery.take()) return;
    g_eventsWindow.allCheckStatusPack = reply.infos;
    paidEventsChanged.emit({.change = EventsChange::Statuses});
}

/// A claim that a reply answers, and whether its tip is told: while the player still waits for it, and once the window
/// that claimed has closed, as for any answer that comes after its window. Once he gave up waiting over that window
/// still open, he has gone on there, even on the page that claimed, and the answer is booked with no tip.
struct AnsweredClaim {
    EventClaim claim;
    bool told;
    /// The player still waited for it.
    bool waitedFor;

    /// Whether a refusal that belongs to its page alone is told: not once the window that claimed has closed, when it
    /// is dropped with no tip over wherever the player went. Once he gave up waiting, it is told only where the page
    /// that claimed has named itself and has gone since, the player having chosen another page of the window.
    bool isToldOnItsPage() const {
        if (!isStillOpen(claim.asker)) return false;
        return waitedFor || (claim.page && !isStillOpen(*claim.page));
    }
};

/// The claim that the reply answers, when it was one of these events.
std::optional<AnsweredClaim> claimOf(auto isOurs) {
    const bool waitedFor = g_eventClaim.isWaiting();
    auto claim = g_eventClaim.takeFirst([&isOurs](const EventClaim& claim) { return isOurs(claim.eventId); });
    if (!claim) return std::nullopt;
    return AnsweredClaim{*claim, waitedFor || !isStillOpen(claim->asker), waitedFor};
}

void afterClaim(const EventClaim& claim, bool succeeded) {
    // An answer that comes after the window has closed shows only its tip: the glows and the events button are judged
    // only while a window holds the status list.
    if (succeeded) judgeClaimablesAfterClaim();
    paidEventsChanged.emit(
        {.change = EventsChange::Claimed, .eventId = claim.eventId, .key = claim.key, .succeeded = succeeded});
}

/// The older list's claim is told on the list that sent it while it waits there. Its tip and its booking are the
/// list's own, so one that comes after the wait gave up, or after the list has closed, says nothing; the list asks
/// for the events again each time it opens.
void answerOlderList(const Packet_s2c_ActivityGetReward& reply) {
    const bool waitedFor = g_olderListClaim.isWaiting();
    const std::optional<Asker> asked = g_olderListClaim.take();
    if (asked && waitedFor && isStillOpen(*asked)) olderListClaimAnswered.emit(reply);
}

void transaction_ActivityGetReward(const Packet_s2c_ActivityGetReward& reply) {
    const std::optional<AnsweredClaim> answered = claimOf([](int eventId) { return !isStatusEvent(eventId); });
    if (!answered) return answerOlderList(reply);
    const EventClaim& claim = answered->claim;
    const bool succeeded = reply.result == ActivityClaimResult::RET_ACTIVITY_OK;
    if (answered->told) showTip(succeeded ? "common.label.getSuccessed" : "common.label.getRewardFailed");
    if (succeeded) {
        const auto event = g_kAllActivities.find(std::to_string(claim.eventId));
        if (event != g_kAllActivities.end()) {
            const auto step = event->second.content.find(claim.key);
            if (step != event->second.content.end()) step->second.status = 2;
        }
    }
    afterClaim(claim, succeeded);
}

void transaction_ActivityCheck(const Packet_s2c_ActivityCheck& reply) {
    g_kActivity = {.status_rt = reply.status_rt, .update_rt = reply.update_rt, .leftEndTime = reply.leftEndTime};
    updateBtnAction(BTN_ACTIVITY, reply.status_rt == 1 && reply.update_rt == 1);
}

void transaction_ActivityNew(const Packet_s2c_ActivityNew&) {}
void transaction_ActivityCheckUpdate(const Packet_s2c_ActivityCheckUpdate&) {}

void transaction_ActivityDelete(const Packet_s2c_ActivityDelete& reply) {
    g_kAllActivities.erase(std::to_string(reply.activity_type));
    paidEventsChanged.emit({.change = EventsChange::Deleted, .eventId = reply.activity_type});
}

/// Books a state record that the page of `eventId` asked for, then asks for the content.
template <typename Record>
void bookState(int eventId, std::optional<Record>& held, const Record& reply) {
    const int* asked = g_eventsWindow.stateQuery.peek();
    if (!asked || *asked != eventId) return;
    g_eventsWindow.stateQuery.take();
    held = reply;
    paidEventsChanged.emit({.change = EventsChange::State, .eventId = eventId});
    askEventContent(eventId);
}

void transaction_DailyConsumeState(const Packet_s2c_Daily_Consume_Query_Consume& reply) {
    bookState(DAY_CONSUMPTION_ACTIVITY, g_eventsWindow.states.dailyConsumePack, reply);
}
void transaction_ExchangeState(const Packet_s2c_ExchangeActivity_Query_Reharge& reply) {
    bookState(CHANGE_ACTIVITY, g_eventsWindow.states.exchangeRehargePack, reply);
}
void transaction_RebateState(const Packet_s2c_Rebate_Query_SellNum& reply) {
    bookState(DISCOUNT_CONSUMPTION, g_eventsWindow.states.rebateSellNumPack, reply);
}
void transaction_AccumulatedState(const Packet_s2c_AccreCharege_Query& reply) {
    bookState(GRAND_TOTAL_ACTIVITY, g_eventsWindow.states.accreCharegPeack, reply);
}
void transaction_GodWeaponSuppressState(const Packet_s2c_GodWeaponSuppress_Query& reply) {
    bookState(GODWEAPONSUPPRESS_ID, g_eventsWindow.states.godWeaponSuppressPeack, reply);
}

/// Books a content that the page of `eventId` asked for. A text that is not an object draws no page.
void bookContent(int eventId, const std::string& json) {
    const int* asked = g_eventsWindow.contentQuery.peek();
    if (!asked || *asked != eventId) return;
    g_eventsWindow.contentQuery.take();
    g_eventsWindow.newActivityData = parseEventContent(eventId, json);
    if (!g_eventsWindow.newActivityData) {
        logWarning("event {}: its content is not a JSON object", eventId);
        return;
    }
    if (eventId == GRAND_TOTAL_ACTIVITY) g_eventsWindow.accumulatedContent = g_eventsWindow.newActivityData;
    paidEventsChanged.emit({.change = EventsChange::Content, .eventId = eventId});
}

void transaction_DailyConsumeContent(const Packet_s2c_Daily_Consume_Content& reply) {
    bookContent(DAY_CONSUMPTION_ACTIVITY, reply.json);
}
void transaction_ExchangeContent(const Packet_s2c_ExChangeActivity_Content& reply) {
    bookContent(CHANGE_ACTIVITY, reply.json);
}
void transaction_RebateContent(const Packet_s2c_Rebate_Content& reply) {
    bookContent(DISCOUNT_CONSUMPTION, reply.json);
}
void transaction_AccumulatedContent(const Packet_s2c_AccreCharege_Content& reply) {
    bookContent(GRAND_TOTAL_ACTIVITY, reply.json);
}
void transaction_GodWeaponSuppressContent(const Packet_s2c_GodWeaponSuppress_Content& reply) {
    bookContent(GODWEAPONSUPPRESS_ID, reply.json);
}

/// The refusals of the status events' claims: what each code says, where it says anything.
void showRefusal(int result, int lastLoginCode) {
    if (result == 1 || result == 2 || result == 4 || result == 5) return showTip("SEARCH_REWARD_RESULT_1");
    if (result == 3) return showTip("SEARCH_REWARD_RESULT_3");
    if (result >= 6 && result <= lastLoginCode) showTip("LOGIN_5");
}

void transaction_DailyConsumeClaim(const Packet_s2c_Daily_Consume_Get_Gift& reply) {
    // A claim sent again after the first one's time-out is answered twice, perhaps for two tiers: each answer takes its
    // own claim, and is booked by the tier that it names, so that each marks its own row.
    const auto answered = claimOf([](int eventId) { return eventId == DAY_CONSUMPTION_ACTIVITY; });
    if (!answered) return;
    const EventClaim claim{.eventId = DAY_CONSUMPTION_ACTIVITY, .key = reply.gift_id};
    const bool succeeded = reply.result == DailyConsumeClaimResult::Claimed;
    if (!succeeded && answered->told) showRefusal(static_cast<int>(reply.result), 7);
    auto& state = g_eventsWindow.states.dailyConsumePack;
    if (succeeded && state) {
        for (GiftState& gift : state->infos) {
            if (gift.id == reply.gift_id) gift.gift_state = 2;
        }
    }
    afterClaim(claim, succeeded);
}

void transaction_ExchangeClaim(const Packet_s2c_ExChangeActivity_Get_Gift& reply) {
    const auto answered = claimOf([](int eventId) { return eventId == CHANGE_ACTIVITY; });
    if (!answered) return;
    const bool succeeded = reply.result == ExchangeResult::Exchanged;
    // The exchange's refusal, like the accumulated recharge's, is its page's own.
    const bool told = answered->isToldOnItsPage();
    if (!succeeded && told) showRefusal(static_cast<int>(reply.result), 9);
    auto& state = g_eventsWindow.states.exchangeRehargePack;
    if (succeeded && state) {
        for (GiftState& row : state->infos) {
            if (row.id == reply.gift_id) {
                row.gift_state = 2;
                break;
            }
        }
    }
    afterClaim(answered->claim, succeeded);
}

/// After a claim of an accumulated recharge row: claimed out, claimable again, or waiting for more recharge.
void bookAccumulatedClaim(int giftId) {
    auto& state = g_eventsWindow.states.accreCharegPeack;
    if (!state) return;
    int most = 0;
    int threshold = 0;
    if (const auto& content = g_eventsWindow.accumulatedContent) {
        for (const AccumulatedRow& row : accumulatedRows(*content)) {
            if (row.id != giftId) continue;
            most = row.number;
            threshold = row.gold;
            break;
        }
    }
    for (AccumulatedGiftState& gift : state->infos) {
        if (gift.gift_id != giftId) continue;
        ++gift.number;
        const std::int64_t spentOnClaims = std::int64_t{gift.number} * threshold;
        if (gift.number == most) {
            gift.state = 2;
        } else if (gift.number < most && state->recharge_gold > spentOnClaims) {
            gift.state = 1;
        } else {
            gift.state = 0;
        }
        return;
    }
}

void transaction_AccumulatedClaim(const Packet_s2c_AccreCharege_Get_Gift& reply) {
    const auto answered = claimOf([](int eventId) { return eventId == GRAND_TOTAL_ACTIVITY; });
    if (!answered) return;
    const bool succeeded = reply.result == AccumulatedClaimResult::Claimed;
    // Unlike the daily consumption's, the accumulated recharge's refusal belongs to its page alone.
    const bool told = answered->isToldOnItsPage();
    if (!succeeded && told) showRefusal(static_cast<int>(reply.result), 8);
    if (succeeded) bookAccumulatedClaim(reply.gift_id);
    // The page redraws the row that the answer booked, which is the one it names.
    EventClaim booked = answered->claim;
    booked.key = reply.gift_id;
    afterClaim(booked, succeeded);
}

const Handlers handlers{
    transaction_ActivityInfos,
    transaction_AllCheckStatus,
    transaction_ActivityGetReward,
    transaction_ActivityCheck,
    transaction_ActivityNew,
    transaction_ActivityCheckUpdate,
    transaction_ActivityDelete,
    transaction_DailyConsumeState,
    transaction_ExchangeState,
    transaction_RebateState,
    transaction_AccumulatedState,
    transaction_GodWeaponSuppressState,
    transaction_DailyConsumeContent,
    transaction_ExchangeContent,
    transaction_RebateContent,
    transaction_AccumulatedContent,
    transaction_GodWeaponSuppressContent,
    transaction_DailyConsumeClaim,
    transaction_ExchangeClaim,
    transaction_AccumulatedClaim,
};

}  // namespace
}  // namespace ink
