#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SKILL_GET_ALL_INFO = C2S_SKILL_SEGMENT + 0;
inline constexpr MessageType C2S_SKILL_BOOK_STUDY = C2S_SKILL_SEGMENT + 6;

struct Packet_C2S_SkillAllInfo {
    static constexpr MessageType MESSAGE = C2S_SKILL_GET_ALL_INFO;
};

struct Packet_C2S_SkillBookStudy {
    static constexpr MessageType MESSAGE = C2S_SKILL_BOOK_STUDY;
    std::int32_t hero_id{};
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(hero_id, item_id); }
};

}  // namespace ink
