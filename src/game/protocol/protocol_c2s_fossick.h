#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_FOSSICK_BASE_INFO = C2S_FOSSICK_SEGMENT + 0;
// The open-box request is spelt with this prefix by the server too; it is an ordinary request all the same.
inline constexpr MessageType C2C_FOSSICK_OPEN_BOX = C2S_FOSSICK_SEGMENT + 1;
inline constexpr MessageType C2S_FOSSICK_RESET = C2S_FOSSICK_SEGMENT + 2;
inline constexpr MessageType C2S_FOSSICK_BUY_HUMMER = C2S_FOSSICK_SEGMENT + 4;
inline constexpr MessageType C2S_FOSSICK_ENTER_NTF = C2S_FOSSICK_SEGMENT + 5;
inline constexpr MessageType C2S_FOSSICK_EXIT_NTF = C2S_FOSSICK_SEGMENT + 6;
inline constexpr MessageType C2S_FOSSICK_GROWUP = C2S_FOSSICK_SEGMENT + 7;
inline constexpr MessageType C2S_FOSSICK_UPGRADE = C2S_FOSSICK_SEGMENT + 8;

struct Packet_C2S_FossickBaseInfo {
    static constexpr MessageType MESSAGE = C2S_FOSSICK_BASE_INFO;
};

struct Packet_C2S_FossickOpenBox {
    static constexpr MessageType MESSAGE = C2C_FOSSICK_OPEN_BOX;
    /// Counted from 0.
    std::int8_t box_index{};

    void fields(Wire& wire) { wire(box_index); }
};

/// Asks for a fresh board once every box is broken.
struct Packet_C2S_FossickReset {
    static constexpr MessageType MESSAGE = C2S_FOSSICK_RESET;
};

struct Packet_C2S_Fossick_BuyHummber {
    static constexpr MessageType MESSAGE = C2S_FOSSICK_BUY_HUMMER;
    std::int16_t count{};

    void fields(Wire& wire) { wire(count); }
};

struct Packet_C2S_FossickEnterNtf {
    static constexpr MessageType MESSAGE = C2S_FOSSICK_ENTER_NTF;
};

struct Packet_C2S_FossickExitNtf {
    static constexpr MessageType MESSAGE = C2S_FOSSICK_EXIT_NTF;
};

/// Grows the whole board: 1 for money, 2 and 3 for gold.
struct Packet_C2S_FossickGrowup {
    static constexpr MessageType MESSAGE = C2S_FOSSICK_GROWUP;
    std::int8_t grow_type{};

    void fields(Wire& wire) { wire(grow_type); }
};

/// Spends a grow card: every box takes `level`.
struct Packet_C2S_FossickUpgrade {
    static constexpr MessageType MESSAGE = C2S_FOSSICK_UPGRADE;
    std::int16_t level{};

    void fields(Wire& wire) { wire(level); }
};

}  // namespace ink
