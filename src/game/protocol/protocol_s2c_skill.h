#pragma once

#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/SkillSlots.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_SKILL_GET_ALL_INFO = S2C_SKILL_SEGMENT + 1;
inline constexpr MessageType S2C_SKILL_STUDY_RESULT = S2C_SKILL_SEGMENT + 3;
inline constexpr MessageType S2C_SKILL_LEVEL_UP_RESULT = S2C_SKILL_SEGMENT + 4;
inline constexpr MessageType S2C_SKILL_BOOK_STUDY_RESULT = S2C_SKILL_SEGMENT + 5;
inline constexpr MessageType S2C_SKILL_DELETE = S2C_SKILL_SEGMENT + 6;
inline constexpr MessageType S2C_SKILL_FAST_LEVEL_UP_RESULT = S2C_SKILL_SEGMENT + 7;
inline constexpr MessageType S2C_SKILL_SUB_SKILL_EQUIP = S2C_SKILL_SEGMENT + 8;
inline constexpr MessageType S2C_SKILL_SUB_SKILL_UNEQUIP = S2C_SKILL_SEGMENT + 9;

/// Every reply of the skill requests tells success so; no failure is told apart.
enum class SkillResult : std::int8_t { Done = 0, Refused = 1 };

/// A skill that one hero has learnt.
struct LearntSkill {
    std::int32_t model_id{}, hero_id{};
    /// Empty while it is in no slot.
    SkillSlotMask pos{};
    std::int32_t level = 1;
    /// In seconds; 0 for skills whose time is not known.
    std::int32_t learn_time{};

    void fields(Wire& wire) { wire(model_id, hero_id, pos, level, learn_time); }
};

/// One page of the learnt skills of all heroes. Each page stands by itself: the first replaces the list.
struct Packet_S2C_SkillAllInfo {
    static constexpr MessageType MESSAGE = S2C_SKILL_GET_ALL_INFO;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<LearntSkill> skills;

    void fields(Wire& wire) {
        wire(header);
        wire.restList(skills);
    }
};

struct Packet_S2C_SkillStudyRet {
    static constexpr MessageType MESSAGE = S2C_SKILL_STUDY_RESULT;
    SkillResult ret{};
    std::int32_t hero_id{}, skill_id{}, learn_time{};

    void fields(Wire& wire) { wire(ret, hero_id, skill_id, learn_time); }
};

struct Packet_S2C_SkillLevelUpRet {
    static constexpr MessageType MESSAGE = S2C_SKILL_LEVEL_UP_RESULT;
    SkillResult ret{};
    std::int32_t hero_id{}, skill_id{};
    /// What the step cost.
    std::int32_t money{};
    // The cooldown is the server's own.
    std::int32_t cd_id{};
    std::int8_t state{};
    std::int32_t cd_time{};

    void fields(Wire& wire) { wire(ret, hero_id, skill_id, money, cd_id, state, cd_time); }
};

/// Comes only on success.
struct Packet_S2C_SkillBookStudyResult {
    static constexpr MessageType MESSAGE = S2C_SKILL_BOOK_STUDY_RESULT;
    std::int32_t hero_id{}, skill_id{}, learn_time{};

    void fields(Wire& wire) { wire(hero_id, skill_id, learn_time); }
};

/// Names no skill: it answers the oldest forget that waits.
struct Packet_s2c_SkillDelete {
    static constexpr MessageType MESSAGE = S2C_SKILL_DELETE;
    SkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_SkillFastLevelUpRet {
    static constexpr MessageType MESSAGE = S2C_SKILL_FAST_LEVEL_UP_RESULT;
    SkillResult ret{};
    std::int32_t hero_id{}, skill_id{};
    /// The level reached.
    std::int32_t cur_level{};
    /// The player's money afterwards, a total.
    double cur_money{};
    // The cooldown is the server's own; its fields differ in width from the single step's.
    std::int32_t cd_id{};
    std::uint8_t state{};
    std::int8_t cd_time{};

    void fields(Wire& wire) { wire(ret, hero_id, skill_id, cur_level, cur_money, cd_id, state, cd_time); }
};

struct Packet_S2C_SubSkillEquip {
    static constexpr MessageType MESSAGE = S2C_SKILL_SUB_SKILL_EQUIP;
    SkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_SubSkillUnequip {
    static constexpr MessageType MESSAGE = S2C_SKILL_SUB_SKILL_UNEQUIP;
    SkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
