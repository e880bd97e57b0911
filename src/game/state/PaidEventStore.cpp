#include "game/state/PaidEventStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/state/LenientJson.h"
#include "game/state/RedDots.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

using nlohmann::json;

ActivityContent readStep(const json& step) {
    ActivityContent content{
        .desc = lenient::text(step, "desc"),
        .status = lenient::number(step, "status"),
        .gold = lenient::number(step, "gold"),
        .money = lenient::number(step, "money"),
        .xiuwei = lenient::number(step, "xiuwei"),
        .prestige = lenient::number(step, "prestige"),
        .exp = lenient::number(step, "exp"),
        .ant = lenient::number(step, "ant"),
    };
    if (const json* items = lenient::member(step, "items"); items && items->is_array()) {
        for (const json& item : *items) {
            if (!item.is_object()) continue;
            content.items.push_back({.id = lenient::number(item, "id"),
                                     .count = lenient::number(item, "count"),
                                     .quality = lenient::number(item, "quality")});
        }
    }
    return content;
}

ActivityEntry readEvent(const json& event) {
    ActivityEntry entry{
        ._begin = lenient::text(event, "begin"),
        ._end = lenient::text(event, "end"),
        .name = lenient::text(event, "name"),
        .desc = lenient::text(event, "desc"),
        ._type = lenient::number(event, "type"),
    };
    if (const json* steps = lenient::member(event, "content"); steps && steps->is_object()) {
        for (const auto& [name, step] : steps->items()) {
            const std::optional<int> index = lenient::decimal(name);
            if (!index || !step.is_object()) {
                logWarning("event list: left out step \"{}\"", name);
                continue;
            }
            entry.content[*index] = readStep(step);
        }
    }
    return entry;
}

void sendStateQuery(int eventId) {
    switch (eventId) {
        case DAY_CONSUMPTION_ACTIVITY: return send(Packet_c2s_Daily_Consume_Query_Consume{});
        case CHANGE_ACTIVITY: return send(Packet_c2s_ExchangeActivity_Query_Reharge{});
        case DISCOUNT_CONSUMPTION: return send(Packet_c2s_Rebate_Query_SellNum{});
        case GRAND_TOTAL_ACTIVITY: return send(Packet_c2s_AccreCharege_Query{});
        case GODWEAPONSUPPRESS_ID: return send(Packet_c2s_GodWeaponSuppress_Query{});
        default: return;
    }
}

void sendContentQuery(int eventId) {
    switch (eventId) {
        case DAY_CONSUMPTION_ACTIVITY: return send(Packet_c2s_Daily_Consume_Query_Infos{});
        case CHANGE_ACTIVITY: return send(Packet_c2s_ExChangeActivity_Query_Infos{});
        case DISCOUNT_CONSUMPTION: return send(Packet_c2s_Rebate_Query_Infos{});
        case GRAND_TOTAL_ACTIVITY: return send(Packet_c2s_AccreCharege_Query_Infos{});
        case GODWEAPONSUPPRESS_ID: return send(Packet_c2s_GodWeaponSuppress_Query_Infos{});
        default: return;
    }
}

template <typename Record>
std::optional<bool> anyClaimable(const std::optional<Record>& record, auto isClaimable) {
    if (!record || record->infos.empty()) return std::nullopt;
    return std::ranges::any_of(record->infos, isClaimable);
}

}  // namespace

bool ActivityEntry::hasClaimableStep() const {
    return std::ranges::any_of(content, [](const auto& step) { return step.second.status == 1; });
}

std::optional<ActivityList> parseActivityList(std::string_view text) {
    const std::optional<json> root = lenient::parseObject(text);
    if (!root) return std::nullopt;
    ActivityList list;
    for (const auto& [name, event] : root->items()) {
        if (!event.is_object()) {
            logWarning("event list: left out event \"{}\"", name);
            continue;
        }
        list[name] = readEvent(event);
    }
    return list;
}

std::vector<std::pair<int, const ActivityEntry*>> tableEventsInOrder() {
    std::vector<std::pair<int, const ActivityEntry*>> events;
    for (const auto& [key, entry] : g_kAllActivities) {
        if (const std::optional<int> id = lenient::decimal(key)) events.emplace_back(*id, &entry);
    }
    std::ranges::sort(events, {}, &std::pair<int, const ActivityEntry*>::first);
    return events;
}

std::optional<EventContent> parseEventContent(int eventId, std::string_view text) {
    const std::optional<json> root = lenient::parseObject(text);
    if (!root) return std::nullopt;
    return EventContent{.eventId = eventId,
                        .start_time = lenient::text(*root, "start_time"),
                        .end_time = lenient::text(*root, "end_time"),
                        .json = std::string(text)};
}

int beginEventsWindow() {
    const int session = g_eventsWindow.session + 1;
    g_eventsWindow = EventsWindowState{.session = session};
    return session;
}

void endEventsWindow(int session) {
    if (g_eventsWindow.session == session) g_eventsWindow = EventsWindowState{};
}

bool isStatusEvent(int eventId) {
    switch (eventId) {
        case DAY_CONSUMPTION_ACTIVITY:
        case CHANGE_ACTIVITY:
        case DISCOUNT_CONSUMPTION:
        case GRAND_TOTAL_ACTIVITY:
        case GODWEAPONSUPPRESS_ID: return true;
        default: return false;
    }
}

void askStatusEvent(int eventId) {
    if (!isStatusEvent(eventId)) return;
    g_eventsWindow.stateQuery.take();
    g_eventsWindow.contentQuery.take();
    g_eventsWindow.newActivityData.reset();
    if (!g_eventsWindow.stateQuery.begin(eventId, EVENTS_PATIENCE)) return;
    sendStateQuery(eventId);
}

void askEventContent(int eventId) {
    g_eventsWindow.contentQuery.take();
    if (!g_eventsWindow.contentQuery.begin(eventId, EVENTS_PATIENCE)) return;
    sendContentQuery(eventId);
}

std::optional<bool> statusEventClaimable(int eventId) {
    const StatusEventStates& states = g_eventsWindow.states;
    switch (eventId) {
        case DAY_CONSUMPTION_ACTIVITY:
            return anyClaimable(states.dailyConsumePack, [](const GiftState& gift) { return gift.gift_state == 1; });
        case CHANGE_ACTIVITY:
            return anyClaimable(states.exchangeRehargePack, [](const GiftState& gift) { return gift.gift_state == 1; });
        case GRAND_TOTAL_ACTIVITY:
            return anyClaimable(states.accreCharegPeack,
                                [](const AccumulatedGiftState& gift) { return gift.state == 1; });
        case GODWEAPONSUPPRESS_ID:
            return anyClaimable(states.godWeaponSuppressPeack, [](const WeaponSuppressState& weapon) {
                return std::ranges::any_of(weapon.gifts, [](const GiftState& gift) { return gift.gift_state == 1; });
            });
        default: return std::nullopt;
    }
}

EventStatusEntry* statusEntryOf(int eventId) {
    if (!g_eventsWindow.allCheckStatusPack) return nullptr;
    for (EventStatusEntry& entry : *g_eventsWindow.allCheckStatusPack) {
        if (entry.activity_id == eventId) return &entry;
    }
    return nullptr;
}

void recheckStatusEvents() {
    for (const int eventId : {DAY_CONSUMPTION_ACTIVITY, GRAND_TOTAL_ACTIVITY, CHANGE_ACTIVITY, GODWEAPONSUPPRESS_ID}) {
        const std::optional<bool> claimable = statusEventClaimable(eventId);
        EventStatusEntry* entry = statusEntryOf(eventId);
        if (claimable && entry) entry->state = *claimable ? 1 : 0;
    }
}

bool checkIsHaveGetReward() {
    const bool inTable =
        std::ranges::any_of(g_kAllActivities, [](const auto& event) { return event.second.hasClaimableStep(); });
    if (inTable) return true;
    if (!g_eventsWindow.allCheckStatusPack) return false;
    return std::ranges::any_of(*g_eventsWindow.allCheckStatusPack,
                               [](const EventStatusEntry& entry) { return entry.state == 1; });
}

void updateEventsButton() {
    updateBtnAction(BTN_ACTIVITY, checkIsHaveGetReward());
}

}  // namespace ink
