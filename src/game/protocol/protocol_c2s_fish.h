#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_PET_QUERY_INFO = C2S_FISH_SEGMENT + 5;
inline constexpr MessageType C2S_PET_SUIT_INFO = C2S_FISH_SEGMENT + 10;
inline constexpr MessageType C2S_FISHING_OFFLINE_HANGUP = C2S_FISH_SEGMENT + 15;

struct Packet_c2s_PetQueryInfo {
    static constexpr MessageType MESSAGE = C2S_PET_QUERY_INFO;
};

struct Packet_c2s_PetSuitInfo {
    static constexpr MessageType MESSAGE = C2S_PET_SUIT_INFO;
};

struct Packet_c2s_finish_offline_hangup {
    static constexpr MessageType MESSAGE = C2S_FISHING_OFFLINE_HANGUP;
};

}  // namespace ink
