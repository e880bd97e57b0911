#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_BOSS_INFO_NTF = C2S_BOSS_SEGMENT + 1;
inline constexpr MessageType C2S_ENTER_BOSS_NTF = C2S_BOSS_SEGMENT + 5;
inline constexpr MessageType C2S_QUERY_BOSS_POINT_INFO = C2S_BOSS_SEGMENT + 8;

struct Packet_C2S_BossInfoNtf {
    static constexpr MessageType MESSAGE = C2S_BOSS_INFO_NTF;
};

struct Packet_C2S_EnterBossNtf {
    static constexpr MessageType MESSAGE = C2S_ENTER_BOSS_NTF;
};

struct Packet_C2S_QueryBossInfo {
    static constexpr MessageType MESSAGE = C2S_QUERY_BOSS_POINT_INFO;
    std::int32_t boss_id{};

    void fields(Wire& wire) { wire(boss_id); }
};

}  // namespace ink
