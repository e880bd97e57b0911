#pragma once

#include "game/protocol/SkillSlots.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SKILL_GET_ALL_INFO = C2S_SKILL_SEGMENT + 0;
inline constexpr MessageType C2S_SKILL_STUDY = C2S_SKILL_SEGMENT + 1;
inline constexpr MessageType C2S_SKILL_LEVEL_UP = C2S_SKILL_SEGMENT + 2;
inline constexpr MessageType C2S_SKILL_EQUIP_NTF = C2S_SKILL_SEGMENT + 3;
inline constexpr MessageType C2S_SKILL_MOVE_POS_NTF = C2S_SKILL_SEGMENT + 4;
inline constexpr MessageType C2S_SKILL_UNEQUIP_NTF = C2S_SKILL_SEGMENT + 5;
inline constexpr MessageType C2S_SKILL_BOOK_STUDY = C2S_SKILL_SEGMENT + 6;
inline constexpr MessageType C2S_SKILL_DELETE = C2S_SKILL_SEGMENT + 7;
inline constexpr MessageType C2S_SKILL_FAST_LEVEL_UP = C2S_SKILL_SEGMENT + 8;
inline constexpr MessageType C2S_SKILL_SUB_SKILL_EQUIP = C2S_SKILL_SEGMENT + 9;
inline constexpr MessageType C2S_SKILL_SUB_SKILL_UNEQUIP = C2S_SKILL_SEGMENT + 10;

struct Packet_C2S_SkillAllInfo {
    static constexpr MessageType MESSAGE = C2S_SKILL_GET_ALL_INFO;
};

/// The client learns skills from books instead; the server still takes this.
struct Packet_C2S_SkillStudy {
    static constexpr MessageType MESSAGE = C2S_SKILL_STUDY;
    std::int32_t hero_id{}, skill_id{};

    void fields(Wire& wire) { wire(hero_id, skill_id); }
};

struct Packet_C2S_SkillLevelUp {
    static constexpr MessageType MESSAGE = C2S_SKILL_LEVEL_UP;
    std::int32_t hero_id{}, skill_id{};

    void fields(Wire& wire) { wire(hero_id, skill_id); }
};

// The three slot notices have no reply: the client books them as it sends them.

struct Packet_C2S_SkillEquipNtf {
    static constexpr MessageType MESSAGE = C2S_SKILL_EQUIP_NTF;
    std::int32_t hero_id{}, skill_id{};
    SkillSlot pos{};

    void fields(Wire& wire) { wire(hero_id, skill_id, pos); }
};

struct Packet_C2S_SkillMovePosNtf {
    static constexpr MessageType MESSAGE = C2S_SKILL_MOVE_POS_NTF;
    std::int32_t hero_id{};
    SkillSlot from_pos{}, to_pos{};

    void fields(Wire& wire) { wire(hero_id, from_pos, to_pos); }
};

struct Packet_C2S_SkillUnEquipNtf {
    static constexpr MessageType MESSAGE = C2S_SKILL_UNEQUIP_NTF;
    std::int32_t hero_id{};
    SkillSlot pos{};

    void fields(Wire& wire) { wire(hero_id, pos); }
};

struct Packet_C2S_SkillBookStudy {
    static constexpr MessageType MESSAGE = C2S_SKILL_BOOK_STUDY;
    std::int32_t hero_id{};
    /// The book in the bag, by its item id.
    std::int64_t skill_book_id{};

    void fields(Wire& wire) { wire(hero_id, skill_book_id); }
};

struct Packet_c2s_SkillDelete {
    static constexpr MessageType MESSAGE = C2S_SKILL_DELETE;
    std::int32_t hero_id{}, skill_id{};

    void fields(Wire& wire) { wire(hero_id, skill_id); }
};

/// Raises the skill as far as the hero's level and the money allow.
struct Packet_C2S_SkillFastLevelUp {
    static constexpr MessageType MESSAGE = C2S_SKILL_FAST_LEVEL_UP;
    std::int32_t hero_id{};
    /// Wider here than in the other requests.
    std::int64_t skill_id{};

    void fields(Wire& wire) { wire(hero_id, skill_id); }
};

// Stones go into sub-skill slots through the sub-skill requests; the server still takes these two.

struct Packet_C2S_SubSkillEquip {
    static constexpr MessageType MESSAGE = C2S_SKILL_SUB_SKILL_EQUIP;
    std::int32_t heroID{};
    std::int64_t skillModelID{};
    std::uint16_t index{};
    std::int64_t itemID{};

    void fields(Wire& wire) { wire(heroID, skillModelID, index, itemID); }
};

struct Packet_C2S_SubSkillUnequip {
    static constexpr MessageType MESSAGE = C2S_SKILL_SUB_SKILL_UNEQUIP;
    std::int32_t heroID{};
    std::int64_t skillModelID{};
    std::uint16_t index{};

    void fields(Wire& wire) { wire(heroID, skillModelID, index); }
};

}  // namespace ink
