#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_MAIL_COUNT = C2S_MAIL_SEGMENT + 6;

struct Packet_c2s_Mail_Count {
    static constexpr MessageType MESSAGE = C2S_MAIL_COUNT;
    std::int8_t mail_type{};

    void fields(Wire& wire) { wire(mail_type); }
};

}  // namespace ink
