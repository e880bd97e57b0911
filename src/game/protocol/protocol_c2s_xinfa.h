#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_XINFA_INFO = C2S_XINFA_SEGMENT + 0;
inline constexpr MessageType C2S_XINFA_ADD = C2S_XINFA_SEGMENT + 1;
inline constexpr MessageType C2S_XINFA_EQUIP = C2S_XINFA_SEGMENT + 2;
inline constexpr MessageType C2S_XINFA_UNEQUIP = C2S_XINFA_SEGMENT + 3;
inline constexpr MessageType C2S_XINFA_UPDATE = C2S_XINFA_SEGMENT + 4;
inline constexpr MessageType C2S_XINFA_REMOVE = C2S_XINFA_SEGMENT + 5;
inline constexpr MessageType C2S_XINFA_CONVERT = C2S_XINFA_SEGMENT + 6;
inline constexpr MessageType C2S_XINFA_ENTRY_NTF = C2S_XINFA_SEGMENT + 7;
inline constexpr MessageType C2S_XINFA_EXIT_NTF = C2S_XINFA_SEGMENT + 8;
inline constexpr MessageType C2S_XINFA_UPGRADE = C2S_XINFA_SEGMENT + 9;

struct Packet_c2s_XinFa_Info {
    static constexpr MessageType MESSAGE = C2S_XINFA_INFO;
};

/// Learns the heart method of a bag item.
struct Packet_c2s_XinFa_Add {
    static constexpr MessageType MESSAGE = C2S_XINFA_ADD;
    /// The item in the bag.
    std::int64_t xinfa_equip_id{};

    void fields(Wire& wire) { wire(xinfa_equip_id); }
};

/// Puts a method on a hero, who takes off the one that he wore.
struct Packet_c2s_XinFa_Equip {
    static constexpr MessageType MESSAGE = C2S_XINFA_EQUIP;
    std::int32_t xinfa_id{}, hero_id{};

    void fields(Wire& wire) { wire(xinfa_id, hero_id); }
};

struct Packet_c2s_XinFa_Unequip {
    static constexpr MessageType MESSAGE = C2S_XINFA_UNEQUIP;
    std::int32_t xinfa_id{};

    void fields(Wire& wire) { wire(xinfa_id); }
};

/// Practises a method for up to `updateTimes` levels.
struct Packet_c2s_XinFa_Update {
    static constexpr MessageType MESSAGE = C2S_XINFA_UPDATE;
    std::int32_t xinfa_id{};
    std::int8_t updateTimes{};

    void fields(Wire& wire) { wire(xinfa_id, updateTimes); }
};

/// Sets a free method back to level 1 for a refund.
struct Packet_c2s_XinFa_Remove {
    static constexpr MessageType MESSAGE = C2S_XINFA_REMOVE;
    std::int32_t xinfa_id{};

    void fields(Wire& wire) { wire(xinfa_id); }
};

/// Converts a method into points. The game never asks for it; the server still knows it.
struct Packet_c2s_XinFa_Convert {
    static constexpr MessageType MESSAGE = C2S_XINFA_CONVERT;
    std::int32_t xinfa_model_id{};

    void fields(Wire& wire) { wire(xinfa_model_id); }
};

/// The player has the heart-method screen open, or has left it. Neither has a reply.
struct Packet_c2s_XinFa_Enter {
    static constexpr MessageType MESSAGE = C2S_XINFA_ENTRY_NTF;
};
struct Packet_c2s_XinFa_Exit {
    static constexpr MessageType MESSAGE = C2S_XINFA_EXIT_NTF;
};

/// Turns a method into its successor.
struct Packet_c2s_XinFa_Upgrade {
    static constexpr MessageType MESSAGE = C2S_XINFA_UPGRADE;
    std::int32_t xinfa_id{};

    void fields(Wire& wire) { wire(xinfa_id); }
};

}  // namespace ink
