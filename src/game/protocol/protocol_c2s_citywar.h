/*
 * Covers the city war from signing up and joining to fighting, leaving and asking for rewards.
 * Requests that choose a city carry its id as 32 bits, the attack on a player names its target,
 * and the others are a bare message number, so nothing in them says which city is meant.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_CITY_WAR_APPLY = C2S_CITY_WAR_SEGMENT + 0;
inline constexpr MessageType C2S_CITY_WAR_QUERY = C2S_CITY_WAR_SEGMENT + 1;
inline constexpr MessageType C2S_CITY_WAR_JOIN = C2S_CITY_WAR_SEGMENT + 2;
inline constexpr MessageType C2S_CITY_WAR_EXIT_NTF = C2S_CITY_WAR_SEGMENT + 3;
inline constexpr MessageType C2S_CITY_WAR_QUERY_REWARD = C2S_CITY_WAR_SEGMENT + 4;
inline constexpr MessageType C2S_CITY_WAR_REV_REWARD = C2S_CITY_WAR_SEGMENT + 5;
inline constexpr MessageType C2S_CITY_WAR_PVP = C2S_CITY_WAR_SEGMENT + 6;
inline constexpr MessageType C2S_CITY_WAR_PK_FORT = C2S_CITY_WAR_SEGMENT + 7;
// Shares the city war segment although its name lacks `WAR`; the next free offset in this list is
// 9.
inline constexpr MessageType C2S_CITY_QUERY_OWNER = C2S_CITY_WAR_SEGMENT + 8;

/// Signs the own gang up to attack a city.
struct Packet_C2S_CityWarApply {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_APPLY;
    std::int32_t cityID{};

    void fields(Wire& wire) { wire(cityID); }
};

struct Packet_C2S_CityWarQuery {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_QUERY;
};

struct Packet_C2S_CityWarJoin {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_JOIN;
    std::int32_t cityID{};

    void fields(Wire& wire) { wire(cityID); }
};

// Has the same body as the join request; only `MESSAGE` tells leaving from joining.
struct Packet_C2S_CityWarExitNtf {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_EXIT_NTF;
    std::int32_t cityID{};

    void fields(Wire& wire) { wire(cityID); }
};

struct Packet_C2S_CityWarQueryReward {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_QUERY_REWARD;
};

// A number separate from the reward query's, so asking about the reward and this request are two
// messages, both without a body.
struct Packet_C2S_CityWarRevReward {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_REV_REWARD;
};

/// Attacks a player of the other side.
struct Packet_C2S_CityWarPVP {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_PVP;
    std::int64_t role_id{};
    std::int32_t gang_id{};

    // The 64-bit role id goes before the 32-bit gang id; swapping them would shift both values.
    void fields(Wire& wire) { wire(role_id, gang_id); }
};

/// Attacks the other side's fort.
struct Packet_C2S_CityWarPKFort {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_PK_FORT;
};

struct Packet_C2S_CityQueryOwner {
    static constexpr MessageType MESSAGE = C2S_CITY_QUERY_OWNER;
};

}  // namespace ink
