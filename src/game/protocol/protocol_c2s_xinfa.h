#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_XINFA_INFO = C2S_XINFA_SEGMENT + 0;
inline constexpr MessageType C2S_XINFA_ADD = C2S_XINFA_SEGMENT + 1;

struct Packet_c2s_XinFa_Info {
    static constexpr MessageType MESSAGE = C2S_XINFA_INFO;
};

/// Learns the heart method of a bag item.
struct Packet_c2s_XinFa_Add {
    static constexpr MessageType MESSAGE = C2S_XINFA_ADD;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(item_id); }
};

}  // namespace ink
