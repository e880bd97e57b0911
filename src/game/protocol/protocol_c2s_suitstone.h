#pragma once

#include "game/protocol/SuitStoneRecords.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUITSTONE_GET_ALL = C2S_SUITSTONE_SEGMENT + 0;
inline constexpr MessageType C2S_SUITSTONE_INLAY = C2S_SUITSTONE_SEGMENT + 1;
inline constexpr MessageType C2S_SUITSTONE_REMOVE = C2S_SUITSTONE_SEGMENT + 2;
inline constexpr MessageType C2S_SUITSTONE_UPGRADE = C2S_SUITSTONE_SEGMENT + 3;
inline constexpr MessageType C2S_SUITSTONE_RESOLVE = C2S_SUITSTONE_SEGMENT + 4;
inline constexpr MessageType C2S_SUITSTONE_QUERY_CRYSTAL = C2S_SUITSTONE_SEGMENT + 5;
inline constexpr MessageType C2S_SUITSTONE_DEGRADE = C2S_SUITSTONE_SEGMENT + 6;
inline constexpr MessageType C2S_SUITSTONE_ADVANCE = C2S_SUITSTONE_SEGMENT + 7;
inline constexpr MessageType C2S_SUITSTONE_SEGMENT_END = C2S_SUITSTONE_SEGMENT + 50;

struct Packet_C2S_SuitStoneGetAll {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_GET_ALL;
};

/// A loose stone into a piece of equipment that holds none.
struct Packet_C2S_SuitStoneInlay {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_INLAY;
    SuitStoneId stone_id;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(stone_id, item_id); }
};

/// The stone of a piece of equipment back among the loose ones.
struct Packet_C2S_SuitStoneRemove {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_REMOVE;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(item_id); }
};

struct Packet_C2S_SuitStoneUpgrade {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_UPGRADE;
    SuitStoneId stone_id;
    /// The equipment that holds the stone; 0 for a loose one.
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(stone_id, item_id); }
};

/// A loose stone into crystals.
struct Packet_C2S_SuitStoneResolve {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_RESOLVE;
    SuitStoneId stone_id;

    void fields(Wire& wire) { wire(stone_id); }
};

struct Packet_C2S_SuitStoneQueryCrystal {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_QUERY_CRYSTAL;
};

/// A loose stone above the first level back to it, for crystals.
struct Packet_C2S_SuitStoneDegrade {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_DEGRADE;
    SuitStoneId stone_id;

    void fields(Wire& wire) { wire(stone_id); }
};

/// A loose stone into a stone of another model, for items.
struct Packet_C2S_SuitStoneAdvance {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_ADVANCE;
    SuitStoneId stone_id;

    void fields(Wire& wire) { wire(stone_id); }
};

}  // namespace ink
