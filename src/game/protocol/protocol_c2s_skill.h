#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SKILL_GET_ALL_INFO = C2S_SKILL_SEGMENT + 0;

struct Packet_C2S_SkillAllInfo {
    static constexpr MessageType MESSAGE = C2S_SKILL_GET_ALL_INFO;
};

}  // namespace ink
