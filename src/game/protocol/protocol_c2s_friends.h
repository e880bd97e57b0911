#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_FRIENDS_INFOS = C2S_FRIENDS_SEGMENT + 0;

enum class FriendListKind : std::int8_t { Friends = 0, Enemies = 1, Blacklist = 2, Applicants = 3 };

struct Packet_c2s_Friend_Qurry {
    static constexpr MessageType MESSAGE = C2S_FRIENDS_INFOS;
    FriendListKind qurry_type{};

    void fields(Wire& wire) { wire(qurry_type); }
};

}  // namespace ink
