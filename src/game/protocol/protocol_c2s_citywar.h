#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_CITY_WAR_QUERY = C2S_CITY_WAR_SEGMENT + 1;
inline constexpr MessageType C2S_CITY_WAR_QUERY_REWARD = C2S_CITY_WAR_SEGMENT + 4;
inline constexpr MessageType C2S_CITY_QUERY_OWNER = C2S_CITY_WAR_SEGMENT + 8;
inline constexpr MessageType C2S_CITY_WAR_REV_REWARD = C2S_CITY_WAR_SEGMENT + 5;

struct Packet_C2S_CityWarQuery {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_QUERY;
};

struct Packet_C2S_CityWarQueryReward {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_QUERY_REWARD;
};

struct Packet_C2S_CityQueryOwner {
    static constexpr MessageType MESSAGE = C2S_CITY_QUERY_OWNER;
};

struct Packet_C2S_CityWarRevReward {
    static constexpr MessageType MESSAGE = C2S_CITY_WAR_REV_REWARD;
};

}  // namespace ink
