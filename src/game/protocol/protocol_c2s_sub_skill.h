#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUB_SKILL_SCROLL_INFO = C2S_SUB_SKILL_SEGMENT + 0;
inline constexpr MessageType C2S_SUB_SKILL_SCROLL_EXCHANGE = C2S_SUB_SKILL_SEGMENT + 1;
inline constexpr MessageType C2S_SUB_SKILL_SCROLL_LEVELUP = C2S_SUB_SKILL_SEGMENT + 2;
inline constexpr MessageType C2S_SUB_SKILL_LEVELUP = C2S_SUB_SKILL_SEGMENT + 3;
inline constexpr MessageType C2S_SUB_SKILL_SCROLL_EQUIP = C2S_SUB_SKILL_SEGMENT + 4;
inline constexpr MessageType C2S_SUB_SKILL_SCROLL_UNEQUIP = C2S_SUB_SKILL_SEGMENT + 5;
inline constexpr MessageType C2S_SUB_SKILL_SCROLL_SCORE_INFO = C2S_SUB_SKILL_SEGMENT + 6;
inline constexpr MessageType C2S_SUB_SKILL_SCROLL_SELL = C2S_SUB_SKILL_SEGMENT + 7;
inline constexpr MessageType C2S_SUB_SKILL_QUERY = C2S_SUB_SKILL_SEGMENT + 8;
inline constexpr MessageType C2S_SUB_SKILL_REPLACE = C2S_SUB_SKILL_SEGMENT + 9;

// Scrolls are the skill stones of the screens. A count that is sent is at most 65535.

struct Packet_c2s_SubSkillScrollInfo {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_INFO;
};

/// Buys `count` scrolls of a model for scroll score.
struct Packet_c2s_SubSkillScrollExchange {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_EXCHANGE;
    std::uint16_t modelID{}, count{};

    void fields(Wire& wire) { wire(modelID, count); }
};

/// Merges two scrolls of a model into one of the next level, `count` times.
struct Packet_c2s_SubSkillScrollLevelup {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_LEVELUP;
    std::uint16_t modelID{}, count{};

    void fields(Wire& wire) { wire(modelID, count); }
};

/// Raises a sub-skill by itself. Nothing sends it: a sub-skill rises with the scroll in its slot.
struct Packet_c2s_SubSkillLevelup {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_LEVELUP;
    std::uint32_t heroID{}, skillID{};
    std::uint16_t subSkillIndex{};

    void fields(Wire& wire) { wire(heroID, skillID, subSkillIndex); }
};

/// Puts one held scroll into the slot that it fits, on a hero's skill.
struct Packet_c2s_SubSkillScrollEquip {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_EQUIP;
    std::uint16_t modelID{};
    std::uint32_t heroID{}, skillID{};

    void fields(Wire& wire) { wire(modelID, heroID, skillID); }
};

/// Takes the scroll out of slot `subSkillIndex` (1 to 3) of a hero's skill.
struct Packet_c2s_SubSkillScrollUnequip {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_UNEQUIP;
    std::uint32_t heroID{}, skillID{};
    std::uint16_t subSkillIndex{};

    void fields(Wire& wire) { wire(heroID, skillID, subSkillIndex); }
};

struct Packet_c2s_SubSkillScrollScoreInfo {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_SCORE_INFO;
};

/// Sells `count` held scrolls of a model for scroll score.
struct Packet_c2s_SubSkillScrollSell {
    static constexpr MessageType MESSAGE = C2S_SUB_SKILL_SCROLL_SELL;
    std::uint16_t modelID{}, count{};

    void fields(Wire& wire) { wire(modelID, count); }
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
