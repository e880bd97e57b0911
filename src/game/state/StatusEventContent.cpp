/*
 * Turns the JSON text of an event's content into typed rows for three kinds of event. Each of the
 * three readers takes its array from the same unwrapping step, skips what is not an object, and
 * reads the nested rewards through shared helpers. Malformed content therefore ends in an empty or
 * shorter list, not in an error. The text is parsed anew on each call, as nothing is cached here.
 */
#include "game/state/StatusEventContent.h"

#include "game/state/EventContentJson.h"

namespace ink {

using nlohmann::json;

// The array sits two levels deep, as in {"content": {"content": [...]}}. It is returned as a copy,
// since `rows` points into `root`, which ends with this call.
std::optional<json> contentRowsOf(const EventContent& content) {
    std::optional<json> root = lenient::parseObject(content.json);
    if (!root) return std::nullopt;
    const json* outer = lenient::member(*root, "content");
    const json* rows = outer ? lenient::member(*outer, "content") : nullptr;
    if (!rows || !rows->is_array()) return std::nullopt;
    return *rows;
}

// Takes a pointer so that the result of a member lookup can be passed straight in, with null for
// an absent member.
std::optional<EventReward> rewardOf(const json* object) {
    if (!object || !object->is_object()) return std::nullopt;
    return EventReward{.type_id = lenient::number(*object, "type_id"),
                       .item_id = lenient::number(*object, "item_id"),
                       .count = lenient::number(*object, "count"),
                       .quality = lenient::number(*object, "quality")};
}

std::vector<EventReward> rewardsIn(const json* list) {
    std::vector<EventReward> rewards;
    if (!list || !list->is_array()) return rewards;
    for (const json& entry : *list) {
        // An entry that is not an object is dropped, so positions here can differ from those in
        // the JSON.
        if (std::optional<EventReward> reward = rewardOf(&entry)) rewards.push_back(*reward);
    }
    return rewards;
}

std::vector<ConsumeTier> consumeTiers(const EventContent& content) {
    std::vector<ConsumeTier> tiers;
    const std::optional<json> rows = contentRowsOf(content);
    if (!rows) return tiers;
    for (const json& row : *rows) {
        if (!row.is_object()) continue;
        tiers.push_back({.id = lenient::number(row, "id"),
                         .gold = lenient::number(row, "gold"),
                         .items = rewardsIn(lenient::member(row, "items"))});
    }
    return tiers;
}

std::vector<AccumulatedRow> accumulatedRows(const EventContent& content) {
    std::vector<AccumulatedRow> accumulated;
    const std::optional<json> rows = contentRowsOf(content);
    if (!rows) return accumulated;
    for (const json& row : *rows) {
        if (!row.is_object()) continue;
        accumulated.push_back({.id = lenient::number(row, "id"),
                               .gold = lenient::number(row, "gold"),
                               .number = lenient::number(row, "number"),
                               .items = rewardsIn(lenient::member(row, "items"))});
    }
    return accumulated;
}

std::vector<ExchangeOffer> exchangeOffers(const EventContent& content) {
    std::vector<ExchangeOffer> exchanges;
    const std::optional<json> rows = contentRowsOf(content);
    if (!rows) return exchanges;
    for (const json& row : *rows) {
        if (!row.is_object()) continue;
        // The reference holds for this pass only: the next emplace_back may move the vector's
        // elements.
        ExchangeOffer& exchange = exchanges.emplace_back();
        exchange.id = lenient::number(row, "id");
        // Stays empty when the row has no such object, which tells an offer with one item to give
        // from one with two.
        exchange.item1 = rewardOf(lenient::member(row, "item1"));
        exchange.item2 = rewardOf(lenient::member(row, "item2"));
        exchange.items = rewardsIn(lenient::member(row, "items"));
    }
    return exchanges;
}

// The pointer leads into the window's state, so use it before another content arrives there.
const EventContent* contentOf(int eventId) {
    const std::optional<EventContent>& content = g_eventsWindow.newActivityData;
    return content && content->eventId == eventId ? &*content : nullptr;
}

}  // namespace ink
