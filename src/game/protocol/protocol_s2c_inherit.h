/*
 * Carries the replies on handing one hero's progress to another: a forecast of the receiver, a
 * status and the final result. The forecast holds both ways of paying, so a caller can switch
 * between them through outcome without another message.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_INHERIT_GET_INFO = S2C_INHERIT_SEGMENT + 0;
inline constexpr MessageType S2C_INHERIT_CHECK_STATUS = S2C_INHERIT_SEGMENT + 1;
inline constexpr MessageType S2C_INHERIT_START = S2C_INHERIT_SEGMENT + 2;

/// The receiver after an inheritance.
struct Hero_Info {
    std::int32_t id{}, level{}, exp{};
    std::int8_t state{};

    void fields(Wire& wire) { wire(id, level, exp, state); }
};

struct Packet_s2c_InheritInfo {
    static constexpr MessageType MESSAGE = S2C_INHERIT_GET_INFO;
    Hero_Info normal_info, usegold_info;

    // Returns a reference into this packet, so it must not outlive the packet.
    const Hero_Info& outcome(bool withGold) const { return withGold ? usegold_info : normal_info; }
    void fields(Wire& wire) { wire(normal_info, usegold_info); }
};

/// Nothing acts on it.
struct Packet_s2c_InheritStatus {
    static constexpr MessageType MESSAGE = S2C_INHERIT_CHECK_STATUS;
    std::uint32_t status{};

    void fields(Wire& wire) { wire(status); }
};

// Done is 0, so a fresh packet already reads as Done; look at the result only after fields has
// run.
enum class InheritResult : std::uint8_t { Done = 0, Failed = 1 };

struct Packet_s2c_InheritStart {
    static constexpr MessageType MESSAGE = S2C_INHERIT_START;
    InheritResult result{};
    /// How many times the gold price was taken.
    std::uint8_t use_gold{};

    void fields(Wire& wire) { wire(result, use_gold); }
};

}  // namespace ink
