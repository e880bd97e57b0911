#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// The estate's management, and the booths that players set up in one another's estates.

inline constexpr MessageType C2S_ESTATE_MANAGE_MANAGER = C2S_ESTATE_SEGMENT + 43;
inline constexpr MessageType C2S_ESTATE_MANAGE_GET_INCOME = C2S_ESTATE_SEGMENT + 45;
inline constexpr MessageType C2S_ESTATE_BOOTH_CREATE = C2S_ESTATE_SEGMENT + 46;
inline constexpr MessageType C2S_ESTATE_BOOTH_REMOVE = C2S_ESTATE_SEGMENT + 47;
inline constexpr MessageType C2S_ESTATE_BOOTH_CLEAN = C2S_ESTATE_SEGMENT + 48;
inline constexpr MessageType C2S_ESTATE_BOOTH_FORCE_REMOVE = C2S_ESTATE_SEGMENT + 49;
inline constexpr MessageType C2S_ESTATE_MANAGE_INFO = C2S_ESTATE_SEGMENT + 50;
inline constexpr MessageType C2S_ESTATE_BOOTH_FORCE_REMOVE_CD_KILL = C2S_ESTATE_SEGMENT + 55;

/// An odd job.
struct Packet_c2s_EstateManageManager {
    static constexpr MessageType MESSAGE = C2S_ESTATE_MANAGE_MANAGER;
};

struct Packet_c2s_EstateManageGetIncome {
    static constexpr MessageType MESSAGE = C2S_ESTATE_MANAGE_GET_INCOME;
};

struct Packet_c2s_EstateManageInfo {
    static constexpr MessageType MESSAGE = C2S_ESTATE_MANAGE_INFO;
};

struct Packet_c2s_EstateBoothCreate {
    static constexpr MessageType MESSAGE = C2S_ESTATE_BOOTH_CREATE;
    /// The owner of the visited estate.
    std::int64_t masterID{};
    /// A row of the booth goods.
    std::int16_t itemType{};

    void fields(Wire& wire) { wire(masterID, itemType); }
};

/// The player takes an own booth back.
struct Packet_c2s_EstateBoothRemove {
    static constexpr MessageType MESSAGE = C2S_ESTATE_BOOTH_REMOVE;
    /// The owner of the estate where it stands.
    std::int64_t masterID{};
    std::int8_t boothID{};

    void fields(Wire& wire) { wire(masterID, boothID); }
};

/// Clears the litter of another player's ended booth.
struct Packet_c2s_EstateBoothClean {
    static constexpr MessageType MESSAGE = C2S_ESTATE_BOOTH_CLEAN;
    std::int64_t masterID{};
    std::int8_t boothID{};

    void fields(Wire& wire) { wire(masterID, boothID); }
};

/// The estate's owner drives a standing booth out.
struct Packet_c2s_EstateBoothForceRemove {
    static constexpr MessageType MESSAGE = C2S_ESTATE_BOOTH_FORCE_REMOVE;
    std::int8_t boothID{};

    void fields(Wire& wire) { wire(boothID); }
};

struct Packet_c2s_EstateBoothForceRemoveCdKill {
    static constexpr MessageType MESSAGE = C2S_ESTATE_BOOTH_FORCE_REMOVE_CD_KILL;
};

}  // namespace ink
