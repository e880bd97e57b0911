#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// The hall: its draw of money, its guests and the players whose guest the player is, and the raise of its level.

inline constexpr MessageType C2S_GET_ESTATE_REWARD = C2S_ESTATE_SEGMENT + 2;
inline constexpr MessageType C2S_REMOVE_VISITOR_RELATION = C2S_ESTATE_SEGMENT + 27;
inline constexpr MessageType C2S_CHANGE_VISITOR_POSITION = C2S_ESTATE_SEGMENT + 28;
inline constexpr MessageType C2S_REMOVE_MASTER_RELATION = C2S_ESTATE_SEGMENT + 29;
inline constexpr MessageType C2S_ESTATE_HALL_UPDATE_BY_MONEY = C2S_ESTATE_SEGMENT + 41;
inline constexpr MessageType C2S_ESTATE_HALL_UPDATE_BY_GOLD = C2S_ESTATE_SEGMENT + 42;

/// A draw of money: free while free draws are left, else for gold.
struct Packet_C2S_GetEstateReward {
    static constexpr MessageType MESSAGE = C2S_GET_ESTATE_REWARD;
};

/// Sends a guest away. It has no answer of its own: the hall is asked for again.
struct Packet_C2S_RemoveVisitorRelation {
    static constexpr MessageType MESSAGE = C2S_REMOVE_VISITOR_RELATION;
    std::int64_t visitor_id{};

    void fields(Wire& wire) { wire(visitor_id); }
};

/// The post that a guest holds in the estate.
enum class GuestPost : std::int8_t { None = 0, Steward = 1, Sweeper = 2, Escort = 3 };

/// Gives a guest a post, or takes it back with `None`. It has no answer.
struct Packet_C2S_ChangeVisitorPosition {
    static constexpr MessageType MESSAGE = C2S_CHANGE_VISITOR_POSITION;
    // Unlike the other requests that name a role, the post comes first.
    GuestPost position_type{};
    std::int64_t visitor_id{};

    void fields(Wire& wire) { wire(position_type, visitor_id); }
};

/// Leaves the hall of a player whose guest the player is. It has no answer of its own.
struct Packet_C2S_RemoveMasterRelation {
    static constexpr MessageType MESSAGE = C2S_REMOVE_MASTER_RELATION;
    std::int64_t master_id{};

    void fields(Wire& wire) { wire(master_id); }
};

struct Packet_C2S_EstateHallUpdateByMoney {
    static constexpr MessageType MESSAGE = C2S_ESTATE_HALL_UPDATE_BY_MONEY;
};

struct Packet_C2S_EstateHallUpdateByGold {
    static constexpr MessageType MESSAGE = C2S_ESTATE_HALL_UPDATE_BY_GOLD;
};

}  // namespace ink
