#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUB_SKILL_SCROLL_INFO = C2S_SUB_SKILL_SEGMENT + 0;
inline constexpr MessageType C2S_SUB_SKILL_SCROLL_SCORE_INFO = C2S_SUB_SKILL_SEGMENT + 6;
inline constexpr MessageType C2S_SUB_SKILL_QUERY = C2S_SUB_SKILL_SEGMENT + 8;
inline constexpr MessageType C2S_SUB_SKILL_REPLACE = C2S_SUB_SKILL_SEGMENT + 9;

struct Packet_c2s_SubSkillScrollInfo {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_INFO;
};

struct Packet_c2s_SubSkillScrollScoreInfo {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_SCORE_INFO;
};

/// Asks which stones fill the sub-skill slots of one hero's skill.
struct Packet_c2s_SubSkillQuery {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_QUERY;
    std::uint32_t heroID{}, skillModelID{};

    void fields(Wire& wire) { wire(heroID, skillModelID); }
};

/// The skill `skillModelID` has taken the skill slot of `skillModelID2`, and takes over its stones.
struct Packet_c2s_SubSkillScrollReplace {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_REPLACE;
    std::uint32_t heroID{}, skillModelID{}, skillModelID2{};

    void fields(Wire& wire) { wire(heroID, skillModelID, skillModelID2); }
};

}  // namespace ink
