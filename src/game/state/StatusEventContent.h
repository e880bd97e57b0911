#pragma once

#include <optional>
#include <vector>

#include "game/state/PaidEventStore.h"

/// The rows of the status events' contents, as their pages and claims read them.
namespace ink {

/// One reward of a content row.
struct EventReward {
    enum Kind { Money = 0, Gold = 1, Prestige = 3, Item = 8 };
    int type_id{};
    int item_id{};
    int count{};
    int quality{};
};

/// A tier of the daily consumption event.
struct ConsumeTier {
    int id{};
    /// The gold to consume.
    int gold{};
    std::vector<EventReward> items;
};

/// A row of the accumulated recharge event.
struct AccumulatedRow {
    int id{};
    /// The gold to recharge for each claim.
    int gold{};
    /// The most claims.
    int number{};
    std::vector<EventReward> items;
};

/// A row of the exchange event: two items given for the items received.
struct ExchangeOffer {
    int id{};
    std::optional<EventReward> item1, item2;
    std::vector<EventReward> items;
};

/// The rows of `content.content`, in order; a row that is not an object is left out.
std::vector<ConsumeTier> consumeTiers(const EventContent& content);
std::vector<AccumulatedRow> accumulatedRows(const EventContent& content);
std::vector<ExchangeOffer> exchangeOffers(const EventContent& content);

/// The content that arrived last, when it is that event's.
const EventContent* contentOf(int eventId);

}  // namespace ink
