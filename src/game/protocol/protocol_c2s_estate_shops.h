/*
 * Pairs each request's message number with a `fields` that hands its members to the wire in one
 * fixed order, for writing and reading alike.
 */
#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// The requests of the estate's blacksmith and its foundry.

inline constexpr MessageType C2S_BUILD_ITEM = C2S_ESTATE_SEGMENT + 9;
inline constexpr MessageType C2S_ESTATE_BUILDING_LEVELUP_BY_GOLD = C2S_ESTATE_SEGMENT + 62;

struct Packet_C2S_BuildItem {
    static constexpr MessageType MESSAGE = C2S_BUILD_ITEM;
    /// The model to build.
    std::int32_t item_id{};
    std::int64_t first_item_id{}, second_item_id{};

    void fields(Wire& wire) { wire(item_id, first_item_id, second_item_id); }
};

enum class EstateBuilding : std::uint8_t { Workshop = 1, Blacksmith = 3, Foundry = 4 };

struct Packet_c2s_EstateBuildingLevelupByGold {
    static constexpr MessageType MESSAGE = C2S_ESTATE_BUILDING_LEVELUP_BY_GOLD;
    // Starts as 0, which no enumerator of `EstateBuilding` has, so a sender must choose a building
    // before the request goes out.
    EstateBuilding buildingType{};

    void fields(Wire& wire) { wire(buildingType); }
};

}  // namespace ink
