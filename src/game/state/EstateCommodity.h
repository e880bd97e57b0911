#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The merchant's goods of the day; nothing until the list has arrived.
struct DailyCommodities {
    std::optional<Packet_S2C_EstateQueryCommodityResult> offer;
    /// The place, from 0, of the good whose purchase waits for its answer.
    PendingRequest<std::int8_t> buying;

    /// Whether the good at that place of the list, counted from 1, has been bought today.
    bool isBought(std::size_t position) const {
        return offer && position > 0 && std::ranges::count(offer->pos_ids, static_cast<std::int8_t>(position - 1)) > 0;
    }
};

inline auto& dailyCommodities = roleStore<DailyCommodities>();
inline Signal<> dailyCommoditiesChanged;

/// Buys the good at that place of the list, counted from 1, unless a purchase waits. True when it was asked for.
bool buyCommodity(std::size_t position);

}  // namespace ink
