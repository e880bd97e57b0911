#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_INHERIT_GET_INFO = C2S_INHERIT_SEGMENT + 0;
inline constexpr MessageType C2S_INHERIT_CHECK_STATUS = C2S_INHERIT_SEGMENT + 1;
inline constexpr MessageType C2S_INHERIT_START = C2S_INHERIT_SEGMENT + 2;

/// Asks what the receiver would become.
struct Packet_c2s_requestInheritInfo {
    static constexpr MessageType MESSAGE = C2S_INHERIT_GET_INFO;
    std::int32_t fromheroid{}, targetheroid{};
    /// Always 0: the reply has both outcomes.
    std::int32_t gold{};

    void fields(Wire& wire) { wire(fromheroid, targetheroid, gold); }
};

struct Packet_c2s_InheritRequest {
    static constexpr MessageType MESSAGE = C2S_INHERIT_START;
    /// The giver and the receiver.
    std::int32_t master_hero{}, slave_hero{};
    /// The price of the gold option, or 0 without it.
    std::int32_t gold{};

    void fields(Wire& wire) { wire(master_hero, slave_hero, gold); }
};

}  // namespace ink
