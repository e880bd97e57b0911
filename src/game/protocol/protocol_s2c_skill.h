#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_SKILL_BOOK_STUDY_RESULT = S2C_SKILL_SEGMENT + 5;

/// Comes only on success.
struct Packet_S2C_SkillBookStudyResult {
    static constexpr MessageType MESSAGE = S2C_SKILL_BOOK_STUDY_RESULT;
    std::int32_t hero_id{}, skill_id{}, learn_time{};

    void fields(Wire& wire) { wire(hero_id, skill_id, learn_time); }
};

}  // namespace ink
