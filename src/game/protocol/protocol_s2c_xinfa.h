#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_XINFA_ADD = S2C_XINFA_SEGMENT + 1;

enum class HeartMethodAddResult : std::int8_t { Failed = 0, Learnt = 10, AlreadyKnown = 11 };

struct Packet_s2c_XinFa_Add {
    static constexpr MessageType MESSAGE = S2C_XINFA_ADD;
    HeartMethodAddResult result{};
    std::int64_t xinfa_equip_id{};

    void fields(Wire& wire) { wire(result, xinfa_equip_id); }
};

}  // namespace ink
