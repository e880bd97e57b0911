#pragma once

#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_XINFA_INFO = S2C_XINFA_SEGMENT + 0;
inline constexpr MessageType S2C_XINFA_ADD = S2C_XINFA_SEGMENT + 1;
inline constexpr MessageType S2C_XINFA_EQUIP = S2C_XINFA_SEGMENT + 2;
inline constexpr MessageType S2C_XINFA_UNEQUIP = S2C_XINFA_SEGMENT + 3;
inline constexpr MessageType S2C_XINFA_UPDATE = S2C_XINFA_SEGMENT + 4;
inline constexpr MessageType S2C_XINFA_REMOVE = S2C_XINFA_SEGMENT + 5;
inline constexpr MessageType S2C_XINFA_CONVERT = S2C_XINFA_SEGMENT + 6;
inline constexpr MessageType S2C_XINFA_UPGRADE = S2C_XINFA_SEGMENT + 7;

/// The most rows of the owned methods that are read; a longer list is cut.
inline constexpr std::size_t MAX_XINFA_COUNT = 50;

struct OwnedHeartMethod {
    std::int32_t id{}, lvl{};
    /// The hero that wears it, or 0.
    std::int32_t hero_id{};

    void fields(Wire& wire) { wire(id, lvl, hero_id); }
    bool operator==(const OwnedHeartMethod&) const = default;
};

/// The list ends the body: of a count above the most, only the first rows are read, whether or not the rest follow.
struct Packet_s2c_XinFa_Info {
    static constexpr MessageType MESSAGE = S2C_XINFA_INFO;
    std::vector<OwnedHeartMethod> methods;

    void fields(Wire& wire) { wire.lastList<std::int32_t>(methods, MAX_XINFA_COUNT); }
};

enum class HeartMethodAddResult : std::int8_t { Failed = 0, Learnt = 10, AlreadyKnown = 11 };

struct Packet_s2c_XinFa_Add {
    static constexpr MessageType MESSAGE = S2C_XINFA_ADD;
    HeartMethodAddResult result{};
    std::int64_t xinfa_equip_id{};

    void fields(Wire& wire) { wire(result, xinfa_equip_id); }
};

/// The answer of every heart-method change but learning.
enum class HeartMethodResult : std::int8_t { Failed = 0, Done = 1 };

struct Packet_s2c_XinFa_Equip {
    static constexpr MessageType MESSAGE = S2C_XINFA_EQUIP;
    HeartMethodResult result{};
    std::int32_t xinfa_id{}, hero_id{};

    void fields(Wire& wire) { wire(result, xinfa_id, hero_id); }
};

struct Packet_s2c_XinFa_Unequip {
    static constexpr MessageType MESSAGE = S2C_XINFA_UNEQUIP;
    HeartMethodResult result{};
    std::int32_t xinfa_id{};

    void fields(Wire& wire) { wire(result, xinfa_id); }
};

struct Packet_s2c_XinFa_Update {
    static constexpr MessageType MESSAGE = S2C_XINFA_UPDATE;
    HeartMethodResult result{};
    std::int32_t xinfa_id{};
    /// The new level. The list of owned methods sends levels as 32 bits, this reply as 16.
    std::int16_t lvl{};

    void fields(Wire& wire) { wire(result, xinfa_id, lvl); }
};

struct Packet_s2c_XinFa_Remove {
    static constexpr MessageType MESSAGE = S2C_XINFA_REMOVE;
    HeartMethodResult result{};
    std::int32_t xinfa_id{};
    /// The cultivation points given back.
    std::int32_t ret_value{};

    void fields(Wire& wire) { wire(result, xinfa_id, ret_value); }
};

struct Packet_s2c_XinFa_Upgrade {
    static constexpr MessageType MESSAGE = S2C_XINFA_UPGRADE;
    HeartMethodResult result{};
    std::int32_t xinfa_id{}, new_xinfa_id{};
    /// Cultivation points given with the successor.
    std::int32_t xiuwei{};

    void fields(Wire& wire) { wire(result, xinfa_id, new_xinfa_id, xiuwei); }
};

/// The answer to a conversion, which the game never asks for.
struct Packet_s2c_XinFa_Convert {
    static constexpr MessageType MESSAGE = S2C_XINFA_CONVERT;
    HeartMethodResult result{};
    std::int32_t xinfa_model_id{};
    std::int32_t converted{};

    void fields(Wire& wire) { wire(result, xinfa_model_id, converted); }
};

}  // namespace ink
