#pragma once

#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_SUB_SKILL_SCROLL_INFO = S2C_SUB_SKILL_SEGMENT + 0;
inline constexpr MessageType S2C_SUB_SKILL_SCROLL_EXCHANGE = S2C_SUB_SKILL_SEGMENT + 1;
inline constexpr MessageType S2C_SUB_SKILL_SCROLL_LEVELUP = S2C_SUB_SKILL_SEGMENT + 2;
inline constexpr MessageType S2C_SUB_SKILL_LEVELUP = S2C_SUB_SKILL_SEGMENT + 3;
inline constexpr MessageType S2C_SUB_SKILL_SCROLL_EQUIP = S2C_SUB_SKILL_SEGMENT + 4;
inline constexpr MessageType S2C_SUB_SKILL_SCROLL_UNEQUIP = S2C_SUB_SKILL_SEGMENT + 5;
inline constexpr MessageType S2C_SUB_SKILL_SCROLL_SCORE_INFO = S2C_SUB_SKILL_SEGMENT + 6;
inline constexpr MessageType S2C_SUB_SKILL_SCROLL_SELL = S2C_SUB_SKILL_SEGMENT + 7;
inline constexpr MessageType S2C_SUB_SKILL_QUERY = S2C_SUB_SKILL_SEGMENT + 8;
inline constexpr MessageType S2C_SUB_SKILL_SCROLL_REPLACE = S2C_SUB_SKILL_SEGMENT + 9;

/// Every reply of the scrolls and sub-skills says 1 when the server did as asked.
enum class SubSkillResult : std::int8_t { Refused = 0, Done = 1 };

/// A held scroll as the list of them carries it.
struct PacketScrollInfo {
    std::uint16_t modelID{};
    std::uint32_t count{};

    void fields(Wire& wire) { wire(modelID, count); }
};

/// A filled sub-skill slot: its number, 1 to 3, and the scroll in it.
struct PacketSubSkillSlot {
    std::int8_t index{};
    std::int32_t modelID{};

    void fields(Wire& wire) { wire(index, modelID); }
};

/// The scrolls that are in no slot, to the end of the body.
struct Packet_s2c_SubSkillScrollInfo {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_SCROLL_INFO;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::vector<PacketScrollInfo> scrolls;

    void fields(Wire& wire) { wire.restList(scrolls); }
};

struct Packet_s2c_SubSkillScrollExchange {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_SCROLL_EXCHANGE;
    SubSkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_SubSkillScrollLevelup {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_SCROLL_LEVELUP;
    SubSkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_SubSkillLevelup {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_LEVELUP;
    SubSkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_SubSkillScrollEquip {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_SCROLL_EQUIP;
    SubSkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_SubSkillScrollUnequip {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_SCROLL_UNEQUIP;
    SubSkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_SubSkillScrollScoreInfo {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_SCROLL_SCORE_INFO;
    std::uint32_t score{};

    void fields(Wire& wire) { wire(score); }
};

/// `score` is the new total, and means nothing unless the sale was done.
struct Packet_s2c_SubSkillScrollSell {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_SCROLL_SELL;
    SubSkillResult result{};
    std::uint32_t score{};

    void fields(Wire& wire) { wire(result, score); }
};

/// The filled sub-skill slots of one hero's skill.
struct Packet_s2c_SubSkillQuery {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_QUERY;
    SubSkillResult result{};
    std::int32_t heroID{}, skillID{};
    std::vector<PacketSubSkillSlot> infos;

    void fields(Wire& wire) {
        wire(result, heroID, skillID);
        wire.list<std::int8_t>(infos);
    }
};

struct Packet_s2c_SubSkillScrollReplace {
    static constexpr MessageType MESSAGE = S2C_SUB_SKILL_SCROLL_REPLACE;
    SubSkillResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
