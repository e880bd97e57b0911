#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUB_SKILL_SCROLL_INFO = C2S_SUB_SKILL_SEGMENT + 0;
inline constexpr MessageType C2S_SUB_SKILL_SCROLL_SCORE_INFO = C2S_SUB_SKILL_SEGMENT + 6;

struct Packet_c2s_SubSkillScrollInfo {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_INFO;
};

struct Packet_c2s_SubSkillScrollScoreInfo {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_SCORE_INFO;
};

}  // namespace ink
