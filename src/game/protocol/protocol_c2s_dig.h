#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_DIG_QUERY = C2S_DIG_SEGMENT + 0;
inline constexpr MessageType C2S_DIG_GENERATE = C2S_DIG_SEGMENT + 1;
inline constexpr MessageType C2S_DIG_RECEIVE = C2S_DIG_SEGMENT + 2;
inline constexpr MessageType C2S_DIG_NORMAL_GROW = C2S_DIG_SEGMENT + 3;
inline constexpr MessageType C2S_DIG_ADV_GROW = C2S_DIG_SEGMENT + 4;
inline constexpr MessageType C2S_DIG_ITEM_GROW = C2S_DIG_SEGMENT + 5;
inline constexpr MessageType C2S_DIG_ENTER_NTF = C2S_DIG_SEGMENT + 6;
inline constexpr MessageType C2S_DIG_EXIT_NTF = C2S_DIG_SEGMENT + 7;

struct Packet_C2S_DigQuery {
    static constexpr MessageType MESSAGE = C2S_DIG_QUERY;
};

/// Makes a new crystal for money.
struct Packet_C2S_DigGenerate {
    static constexpr MessageType MESSAGE = C2S_DIG_GENERATE;
};

/// Picks the crystal up.
struct Packet_C2S_DigReceive {
    static constexpr MessageType MESSAGE = C2S_DIG_RECEIVE;
};

/// Identifies the crystal with gold.
struct Packet_C2S_DigNormalGrow {
    static constexpr MessageType MESSAGE = C2S_DIG_NORMAL_GROW;
};

/// The server knows this identification, but no control of the client asks for it.
struct Packet_C2S_DigAdvGrow {
    static constexpr MessageType MESSAGE = C2S_DIG_ADV_GROW;
};

/// Identifies the crystal with one identify item.
struct Packet_C2S_DigItemGrow {
    static constexpr MessageType MESSAGE = C2S_DIG_ITEM_GROW;
    /// The stack in the bag, not the item model.
    std::int64_t iItemId{};

    void fields(Wire& wire) { wire(iItemId); }
};

struct Packet_C2S_DigEnterNtf {
    static constexpr MessageType MESSAGE = C2S_DIG_ENTER_NTF;
};

struct Packet_C2S_DigExitNtf {
    static constexpr MessageType MESSAGE = C2S_DIG_EXIT_NTF;
};

}  // namespace ink
