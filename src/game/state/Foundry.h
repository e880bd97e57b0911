#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/formulas/estateShops.h"
#include "game/protocol/protocol_c2s_equipment.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// A single request, not a queue: the server leaves a recast that it refuses unanswered, so a queue would book the
/// next answer by a stale recast's stones.
inline auto& pendingRecast = roleStore<PendingRequest<Packet_C2S_FoundEquip>>();
/// The item that was recast last; raised on each answer to a recast.
inline auto& recastItem = roleStore<std::int64_t>();
inline Signal<> itemRecast;

/// The icon that was touched last. The foundry's put button finds it again on a later visit.
inline auto& foundrySelection = roleStore<std::int64_t>();

/// One icon of the foundry's list: a large stack fills several.
struct FoundryEntry {
    std::int64_t itemId{};
    int count{};

    bool operator==(const FoundryEntry&) const = default;
};

/// The stones, and then the white equipment.
std::vector<FoundryEntry> sortFoundryEquipsAndStones();

/// The count that an icon of the list shows; empty for none.
std::string foundryCountText(const FoundryEntry& entry);

/// What lies in the foundry's three slots. One stack may fill both stone slots.
struct FoundryBench {
    static constexpr std::int64_t EMPTY = 0;

    std::int64_t equip_id = EMPTY, first_stone_id = EMPTY, second_stone_id = EMPTY;

    /// The first stone stays until it is taken out; any later one takes the second slot.
    void placeFoundryItem(std::int64_t itemId);
    void takeOutFoundryItems(std::int64_t itemId);

    int getFoundryStoneValue() const;
    /// Nothing without equipment or without a stone.
    std::optional<FoundingOdds> odds() const;
    /// False, and nothing is sent, without odds or while an earlier recast waits.
    bool foundryEquip() const;

    bool operator==(const FoundryBench&) const = default;
};

}  // namespace ink
