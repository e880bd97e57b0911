#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// The estate's servant: her level and her day's services, and the teasing of another estate's servant.

inline constexpr MessageType C2S_ESTATE_SERVANT_MONEY_UPDATE = C2S_ESTATE_SEGMENT + 51;
inline constexpr MessageType C2S_ESTATE_SERVANT_MASSAGE = C2S_ESTATE_SEGMENT + 52;
inline constexpr MessageType C2S_ESTATE_SERVANT_DANCE = C2S_ESTATE_SEGMENT + 53;
inline constexpr MessageType C2S_ESTATE_SERVANT_MOLEST = C2S_ESTATE_SEGMENT + 54;
inline constexpr MessageType C2S_ESTATE_SERVANT_GOLD_UPDATE = C2S_ESTATE_SEGMENT + 56;

struct Packet_C2S_EstateServantMoneyUpdate {
    static constexpr MessageType MESSAGE = C2S_ESTATE_SERVANT_MONEY_UPDATE;
};

struct Packet_C2S_EstateServantGoldUpdate {
    static constexpr MessageType MESSAGE = C2S_ESTATE_SERVANT_GOLD_UPDATE;
};

struct Packet_C2S_EstateServantMassage {
    static constexpr MessageType MESSAGE = C2S_ESTATE_SERVANT_MASSAGE;
};

struct Packet_C2S_EstateServantDance {
    static constexpr MessageType MESSAGE = C2S_ESTATE_SERVANT_DANCE;
};

/// Teases the servant of the visited estate, which starts a fight with its owner.
struct Packet_c2s_EstateServantMolest {
    static constexpr MessageType MESSAGE = C2S_ESTATE_SERVANT_MOLEST;
    /// The owner of the visited estate.
    std::int64_t targetID{};

    void fields(Wire& wire) { wire(targetID); }
};

}  // namespace ink
